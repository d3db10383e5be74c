/*
 * Checks rich text from tags to laid-out lines. Parsing turns text into runs with a line, an
 * optional style and a centring flag; wrapping splits those runs to a width using a measuring
 * function passed in. The cases flatten the runs into a short notation, so one string comparison
 * covers content, style and breaks. Later cases cover literal player text, damaged input, the
 * strict parser and cutting by characters.
 */
#include "app/lib/text/Markup.h"

#include "app/lib/Text.h"
#include "app/lib/util/SubString.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Gives each character a width of 10, Latin or Chinese, so a wrap width of 30 means three
// characters.
float tenACharacter(std::string_view text) {
    return 10.f * SubString::getTotalIndex(text);
}

// Lines are joined by "|"; a coloured run is "<red*scale:text>", a centred line starts with "^".
std::string describe(const std::vector<Markup::Run>& runs) {
    std::string text;
    int line = 0;
    for (const Markup::Run& run : runs) {
        if (std::exchange(line, run.line) != run.line)
            text += std::string(line > 1 ? "|" : "") + (run.center ? "^" : "");
        text += run.style ? fmt::format("<{}*{}:{}>", run.style->color.r, run.style->scale, run.content) : run.content;
    }
    return text;
}

// The default width of 0 turns wrapping off, so only breaks in the text itself remain.
std::string laidOut(std::string_view text, float width = 0) {
    return describe(Markup::wrap(Markup::parse(text), width, tenACharacter));
}

TEST(Markup, ReadsTagsAndShowsWhatIsNone) {
    // A tag without a fourth number has scale 100. A colour that cannot be read loses its tags but
    // keeps its text, while an unknown or unclosed tag is shown as written. [/center] centres its
    // whole line, including what stands before it.
    const std::pair<const char*, const char*> cases[] = {
        {"[color=255,0,0,150]a[/color]b", "<255*150:a>b"},
        {"[color = 9, 0, 0]a[/color]", "<9*100:a>"},
        {"[color=1,0,0]a[color=2,0,0]b[/color]c[/color]", "<1*100:a><2*100:b><1*100:c>"},
        {"[color=red]a[/color]", "a"},
        {"[color=1,0,0]a[/br]b[/color]", "<1*100:a>|<1*100:b>"},
        {"[/br]a[/br][/br]b", "a|b"},
        {"a\n\nb", "a||b"},
        {"a[/center]b[/br]c", "^ab|c"},
        {"[br][colors=1,0,0]a[/color]", "[br][colors=1,0,0]a[/color]"},
        {"[color=1,0,0]open", "[color=1,0,0]open"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(laidOut(text), expected) << text;
}

TEST(Markup, WrapsBetweenCharactersButKeepsLatinWordsWhole) {
    EXPECT_EQ(laidOut("一二三四五", 20), "一二|三四|五");
    // Nine characters fit. "red fighter" needs eleven, so the line breaks after the space, which
    // stays on the upper line.
    EXPECT_EQ(laidOut("red fighter wing", 90), "red |fighter |wing");
    // A word longer than a whole line has no better place to break and is cut at the width.
    EXPECT_EQ(laidOut("abcdefg", 30), "abc|def|g");
    EXPECT_EQ(laidOut("一二[color=1,0,0]三[/color]", 20), "一二<1*100:>|<1*100:三>");
    EXPECT_EQ(laidOut("ab", 1), "a|b") << "narrower than a character";
    // A closing mark never starts a line, nor an opening one ends it: they go with the word beside them.
    EXPECT_EQ(laidOut("HP +22％", 60), "HP |+22％");
    EXPECT_EQ(laidOut("一二，三", 20), "一|二，|三");
    EXPECT_EQ(laidOut("一【甲】", 30), "一|【甲】");
}

TEST(Markup, AWordThatRunsOnPastAColourEndsOnOneLine) {
    // A word is measured across colour changes. "plus 100" fills 80 exactly, but the full stop
    // belongs to the same word, so "100." moves down together.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"plus [color=1,0,0]100[/color].", 80, "plus |<1*100:100>."},
        {"a [color=1,0,0]b[/color][color=2,0,0]cd[/color]e", 50, "a |<1*100:b><2*100:cd>e"},
        {"ab[color=1,0,0]cd[/color]ef", 40, "ab<1*100:cd>|ef"},
        {"一二[color=1,0,0]三[/color]四", 30, "一二<1*100:三>|四"},
    };
    for (const auto& [text, width, expected] : cases) EXPECT_EQ(laidOut(text, width), expected) << text;
}

TEST(Markup, APlayersWordsStayLiteral) {
    // Player text goes in as a literal: its tags are not read, and a "{2}" inside it is not filled
    // by the next argument.
    for (const std::string words : {"[/color][color=255,0,0,900]x", "[/br]", "/center", "{2}"})
        EXPECT_EQ(laidOut(L("[color=1,0,0][{1}]{2}[/color]", {Markup::literal(words), 3.0})),
                  "<1*100:[" + words + "]3>");
}

TEST(Markup, HostileTextLosesNoByteInWrapping) {
    const std::vector<std::string> bits{"[color=1,2,3,99999999999]",
                                        "[color",
                                        "[/color]",
                                        "[/br]",
                                        "[/center]",
                                        "]",
                                        " ",
                                        "word",
                                        "\xE4\xB8",
                                        "\xF0",
                                        "\xFF",
                                        "汉"};
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        std::string text, parsed, wrapped;
        for (int bit = 0; bit < 60; ++bit) text += random.pick(bits);
        const std::vector<Markup::Run> runs = Markup::parse(text);
        for (const auto& run : runs) parsed += run.content;
        for (const auto& run : Markup::wrap(runs, random.between(1, 200), tenACharacter)) wrapped += run.content;
        // The comparison is with the parsed runs, not the source text, because parsing rightly
        // removes tags. Wrapping may only move bytes to other lines, even those of a cut
        // character.
        EXPECT_EQ(wrapped, parsed);
        // The result is not looked at; the strict parser only has to get through the same input.
        Markup::parseStrict(text);
    }
}

TEST(Markup, TheStrictFormNeedsFourNumbersAndDoesNotNest) {
    // The three-number tag stays text. Once the four-number tag is open, a further one inside it
    // is text too, and so is [/br].
    EXPECT_EQ(describe(Markup::parseStrict("a[color=1,0,0]b[color=2,0,0,50]c[color=3,0,0,1]d[/color][/br]")),
              "a[color=1,0,0]b<2*50:c[color=3,0,0,1]d>[/br]");
}

TEST(SubString, CutsByCharacters) {
    // Positions count characters from 1, and negative ones count from the end, so 2 to -2 drops
    // the first and the last.
    EXPECT_EQ(SubString::sub_utf8("aé汉b", 2, -2), "é汉");
    EXPECT_EQ(SubString::sub_utf8("abc", 0, 0), "");
    EXPECT_EQ(SubString::sub_utf8("abc", 2, 99), "bc");
    // The two bytes of a cut character count as one.
    EXPECT_EQ(SubString::getTotalIndex("a\xE6\xB1"), 2);
}

} // namespace
} // namespace sortie
