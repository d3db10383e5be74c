/*
 * Builds content from small source texts held in memory and compares the finished tables, or the
 * wording of the Mistake that stops the build. An input has two lists: files that declare tables
 * and rows, then files of numbered interface texts. Tests of good input read the returned tables,
 * while tests of bad input go through mistakeOf.
 */
#include "tools/content/Build.h"

#include <gtest/gtest.h>

namespace sortie::content {
namespace {

// Success becomes a text too, so a build that wrongly goes through fails the comparison with a
// readable value.
std::string mistakeOf(const Input& input) {
    try {
        build(input);
    } catch (const Mistake& mistake) {
        return mistake.what();
    }
    return "no mistake";
}

TEST(ContentBuild, WorksOutFormulas) {
    // Power binds tighter than minus, so -2 ^ 2 is -4, and groups from the right, so 2 ^ 3 ^ 2 is
    // 2 ^ 9. The 1 / 0 in pick and if must stay unevaluated: pick wraps 4 round to the first of
    // three choices, and not covers the whole of 1 < 2. A bare {1} and a bar without spaces around
    // it come through as plain text.
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 - 1} {-2 ^ 2} {2 ^ 3 ^ 2} {-1 % 5}", "4 -4 512 4"},
        {"{round(0.1 + 0.2, 0.01)} {round(1234, 50)} {floor(-0.5)} {join(101014101, 0, 0)}", "0.3 1250 -1 10101410100"},
        {"{curve(15, 10,0, 20,100)} {curve(99, 10,0, 20,100)} {steps(6, 1,10, 6,15, 11,20)}", "50 100 15"},
        {"{pick(4, 'a', 1 / 0, 'c')} {if(not 1 < 2 or 0, 1 / 0, 'x' + 1)}", "a x1"},
        {"{list(i, 1, 3, if(i == 2, '', i), ';')} {sum(i, 1, 4, i)} {field('a;7', ';', 2) + 1}", "1;3 10 8"},
        {"{roman(14)} {pad(7, 3)} {twice(id)} {1} 1|78,1", "XIV 007 2 {1} 1|78,1"},
    };
    for (const auto& [cell, value] : cases) {
        const Output output =
            build({{{"a", "@define twice(n) = 2 * n\n@table t\n@columns id x:string\n@rows id | x\n1 | " + cell}}});
        EXPECT_EQ(output.tables.at("DB_Tempt.tsv"), "id\tx\n1\t\"" + value + "\n");
    }
}

TEST(ContentBuild, MergesBlocksFromAllFiles) {
    // File a fills a table whose columns are declared in b, so file order must not matter. Of the
    // planes, just 7 has a grade above 3, and n takes 1 and 3, which gives rows 71 and 73. The
    // cell {n};{gold} spreads over tool1 and tool2 using the default gold. The override then
    // empties gold in row 73 but leaves 730 in tool2.
    const Output output = build({{{"a", R"(
        @table star
        @rows id | ~all
        @for p in plane
        @where p.grade > 3
        @for n in 1..3 step 2
        @set name = {p.name} {roman(n)}
        {p.id}{n} | {n};{gold}

        @rows id | gold
        @override
        73 | -)"},
                                  {"b", R"(
        @table star
        @columns id name:text gold tool1..2
        @texts 100
        @spread all tool*
        @default gold = {10 * id}
        @rows id | name
        1 | 100=Fixed
        2 | Swift I

        @helper plane
        @columns id grade name:string
        @rows id | grade | name
        6 | 3 | Slow
        7 | 4 | Swift)"}},
                                 {{"ui", "# comment\n9 \" two\\nlines\"\n3 Go"}, {"again", "3 Go"}}});
    const std::map<std::string, std::string> expected = {
        {"DB_Tempstar.tsv",
         "id\tname\tgold\ttool1\ttool2\n1\t\"100\t10\n2\t\"101\t20\n71\t\"101\t710\t1\t710\n73\t\"102\t\t3\t730\n"},
        {"DB_Tempui.tsv", "id\tkey\n3\t\"1480000\n9\t\"1480001\n"},
        {"DB_Templanguage_cn.tsv",
         "id\tcontent\n100\t\"Fixed\n101\t\"Swift I\n102\t\"Swift III\n1480000\t\"Go\n1480001\t\" two\\nlines\n"}};
    EXPECT_EQ(output.tables, expected);
}

TEST(ContentBuild, SaysWhatIsWrongAndWhere) {
    const SourceFile declarations{"base", R"(
        @helper goodstype
        @columns id tables:string
        @rows id | tables
        1 | item
        12 | item
        @table item
        @columns id type
        @rows id | type
        7 | 12
        @table dropgroup
        @columns id
        @table step
        @columns id name:string
        @rows id | name
        1 | Hub/Btn_go
        @table t
        @columns id gold name:text items:string goods:string drop:string screen:string key:string
        @check items row item
        @check goods goods
        @check drop drops
        @check key entry step.name {screen}/{key})"};
    // A goods triple holds item, type and count: 7,12,1 fits item 7, while 7,1,1 contradicts its
    // type 12.
    const std::pair<std::string, std::string> cases[] = {
        {"items\n1 | 7,0;8", "f:3: table t, row 1, column items: item has no row '8'"},
        {"goods\n1 | 7,12,1;9,12,1", "column goods: item has no row '9'"},
        {"goods\n1 | 7,1,1", "names an item of type 12"},
        {"goods\n1 | 7,12,0.5", "is no goods triple"},
        {"drop\n1 | 1|4,1,10000", "column drop: dropgroup has no row '4'"},
        {"screen | key\n1 | Hub | Btn_go\n2 | City | Btn_go",
         "row 2, column key: no row of step has the name 'City/Btn_go'"},
        {"name\n1 | 55", "column name: there is no text 55"},
        {"name\n1 | 55=One\n2 | 55=Other", "f:4: text 55 is worded"},
        {"gold\n1 | 5\n1 | 6", "f:4: table t, row 1: already made at f:3"},
        {"gold\n1 | much", "row 1: column gold: 'much' is not a number"},
        {"gold\n1 | {gold}", "gold depends on itself"},
        {"gold\n1 | {item[8].type}", "item[8] is no row"},
        {"gold\n1 | {1 +}", "f:3: expected a value"},
        {"silver\n1 | 5", "f:3: table t has no column silver"},
    };
    for (const auto& [rows, message] : cases) {
        // The rows begin on the third line of f, hence f:3 for the first and f:4 for the second.
        const std::string mistake = mistakeOf({{declarations, {"f", "@table t\n@rows id | " + rows}}});
        EXPECT_NE(mistake.find(message), std::string::npos) << mistake;
    }
    EXPECT_EQ(mistakeOf({{}, {{"a", "3 Go"}, {"b", "3 Run"}}}), R"(b:1: text 3 is worded "Run" here but "Go" at a:1)");
}

} // namespace
} // namespace sortie::content
