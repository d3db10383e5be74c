/*
 * Checks the tab-separated table format from text to lookup: parsing, typed cells, row ids, field
 * matches and loading by name through SQL. Several cases parse the one shared sample, so a change
 * to its rows shifts their expectations together. The last case writes real files and adds their
 * folder to the search paths before it loads a table from them.
 */
#include "app/db/SQL.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// A leading quote makes a cell text and has no closing partner; unquoted cells are numbers. Row 0
// stops before its last column and row 5 leaves one empty, and both read as absent. The last id
// needs more than 32 bits.
constexpr const char* sample = "id\tname\tworth\tnote\n"
                               "0\t\"780000\t-1\n"
                               "5\t\"5\t\t\"a\\nb\\t\\\\\n"
                               "10101410100\t\"0\t7.5\n";

std::vector<Int> idsOf(const Rows& rows) {
    std::vector<Int> ids;
    for (const Row& row : rows) ids.push_back(row.id());
    return ids;
}

TEST(Table, CellsKeepTheirKind) {
    const auto table = Table::parse(sample);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->count(), 3);
    EXPECT_EQ(table->maxId(), 10101410100);
    EXPECT_EQ(table->getDataById(0).toValue(), (Value{{"id", 0}, {"name", "780000"}, {"worth", -1}}));
    EXPECT_EQ(table->getDataById(5).toValue(), (Value{{"id", 5}, {"name", "5"}, {"note", "a\nb\t\\"}}));
    EXPECT_EQ(table->getDataById(10101410100)["worth"], Value(7.5));
    EXPECT_TRUE(table->getDataById(5)["noColumn"].isAbsent());
    EXPECT_TRUE(table->getDataById(6)["name"].isAbsent());
}

TEST(Table, AnIdIsANumberOrItsExactDecimalText) {
    const auto table = Table::parse(sample);
    for (const RowId id : {RowId(5), RowId("5"), RowId(Value("5")), RowId(Value(5.0))})
        EXPECT_EQ(table->getDataById(id).id(), 5);
    // "05" equals 5 as a number but not as text, and 5.5 is not whole, so neither finds row 5.
    for (const RowId id :
         {RowId("05"), RowId(""), RowId("5x"), RowId(Value()), RowId(Value(5.5)), RowId::joined({Value(), 5})})
        EXPECT_FALSE(table->getDataById(id));
}

TEST(Table, FieldMatchesAreStrictAndSeeLanguageIds) {
    const auto table = Table::parse(sample), language = Table::parse("id\tcontent\n780000\t\"Diamonds\n");
    table->localise("name", *language);
    EXPECT_EQ(table->getDataById(0)["name"], Value("Diamonds"));
    EXPECT_EQ(table->getDataById(10101410100)["name"], Value("0"));

    // Matches go by the stored "780000", not by the "Diamonds" it now reads as. A column the table
    // lacks is matched against the id, and an absent value finds the rows without a note.
    const struct {
        const char* field;
        Value value;
        std::vector<Int> ids;
    } cases[] = {{"name", "780000", {0}}, {"name", "Diamonds", {}}, {"name", 5, {}},
                 {"id", "5", {}},         {"noColumn", 5, {5}},     {"note", {}, {0, 10101410100}}};
    for (const auto& [field, value, ids] : cases)
        EXPECT_EQ(idsOf(table->getArrDataByField(field, value)), ids) << field;
}

TEST(Table, RejectsMalformedText) {
    // Among the rules broken here: the first column is id, ids are unquoted and strictly
    // ascending, the last line ends in a newline, and no row has more cells than the header.
    for (const char* text : {"", "\n", "name\n1\n", "id\n1", "id\n1\t2\n", "id\n\"1\n", "id\n2\n1\n", "id\n1\n1\n",
                             "id\n1\n\n", "id\tx\n1\tword\n", "id\tx\n1\t-\n", "id\tx\n1\t\"cut\\\n"})
        EXPECT_FALSE(Table::parse(text)) << text;
    EXPECT_EQ(Table::parse("id\n")->maxId(), 0);
}

TEST(Table, LoadsThroughTheSearchPathsAndReadsAsEmptyWhenBrokenOrMissing) {
    Files::writeAtomically(Files::writableFolder() + "tables/DB_Tempupdated.tsv", sample);
    Files::writeAtomically(Files::writableFolder() + "tables/DB_Tempbroken.tsv", "id\tname\n1\t\"cut sh");
    Files::addSearchPath(Files::writableFolder(), true);
    EXPECT_EQ(SQL::init("DB_Tempupdated").count(), 3);
    EXPECT_TRUE(SQL::getRaidWave(1).empty());
    EXPECT_FALSE(SQL::getOnlineReward(1));
    EXPECT_FALSE(SQL::getGuide(2, 2));

    // The log has to be capturing before the load, since the diagnostic is raised while the broken
    // file is read.
    const CapturedLog log;
    EXPECT_EQ(SQL::init("DB_Tempbroken").count(), 0);
    EXPECT_TRUE(log.hasDiagnostic("DB_Tempbroken"));
}

} // namespace
} // namespace sortie
