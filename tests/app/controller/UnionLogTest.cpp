/*
 * Checks how the guild journal is turned into marked-up text. The helpers build the encoded
 * journal that UnionLog::build takes and the day headings it should produce. Both go through local
 * time, so each test sets the zone before calling them.
 */
#include "app/controller/UnionLog.h"

#include "app/lib/text/Markup.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// A journal as the log reply leaves it: JSON under one more layer of encoding.
std::string journal(const Value& entries) {
    return Codec::urlEncode(Json::encode(entries));
}

Value entry(const char* localTime, Int type, Value params) {
    return {{"time", *Time::parseIso(localTime)}, {"type", type}, {"params", std::move(params)}};
}

// The hour passed in does not show; it only has to fall on the right day.
std::string heading(const char* localTime) {
    return "   [color=190,243,29,110]┃[/color] [color=161,162,143,110] " +
           Time::format(*Time::parseIso(localTime), "%A %d %B %Y") + "[/color][/br]";
}

// The entries are given out of order. 23:59 and 00:01 are two minutes apart and fall on the same
// day in UTC, so only grouping by local day separates them. Type 99 is unknown and leaves no line.
TEST(GuildJournal, DaysAndTheirEntriesComeNewestFirstAndEachDayEndsWithTwoBreaks) {
    Time::setZone("CST-8");
    const std::string text = UnionLog::build(journal(Value::list({
        entry("2026-03-01T23:59", 2, Value::list({"Kite"})),
        entry("2026-03-02T00:01", 1, Value::list({"Lynx"})),
        entry("2026-03-02T09:30", 16, Value::list({"Lynx", "4", "5"})),
        entry("2026-03-01T08:00", 99, Value::list({"nobody"})),
    })));
    EXPECT_EQ(Markup::withoutLiteralMarks(text),
              heading("2026-03-02T12:00") + "      09:30  Lynx raised the guild from level 4 to level 5.[/br]" +
                  "      00:01  Lynx joined the guild.[/br]" + "[/br] [/br]" + heading("2026-03-01T12:00") +
                  "      23:59  Kite left the guild.[/br]" + "[/br] [/br]");
}

// Names and notices are data: "{3}" must not act as a placeholder, nor typed markup as markup.
TEST(GuildJournal, WhatPlayersWroteStaysAsTypedOnOneLineAndABrokenJournalIsEmpty) {
    Time::setZone("UTC");
    const std::string text = UnionLog::build(journal(Value::list({
        entry("2026-03-02T10:00", 10, Value::list({"{3}", "[color=255,0,0,100]red[/br]"})),
    })));
    std::string shown;
    for (const Markup::Run& run : Markup::parse(text)) {
        // If the typed color tag took effect, a run would have this red style.
        EXPECT_NE(run.style, (Markup::Style{{255, 0, 0}}));
        // The marks that keep typed text literal are removed, leaving what a player reads.
        shown += Markup::withoutLiteralMarks(run.content);
    }
    EXPECT_NE(shown.find("10:00  {3} wrote a new notice: [color=255,0,0,100]red[/br]"), shown.npos) << shown;

    // A name with a line break keeps its sentence on one line.
    const std::string joined =
        UnionLog::build(journal(Value::list({entry("2026-03-02T10:00", 1, Value::list({"Night\njar"}))})));
    EXPECT_NE(Markup::withoutLiteralMarks(joined).find("10:00  Night jar joined the guild."), std::string::npos)
        << joined;

    // A name shows as much of it as can be typed, a notice a line of it.
    const std::string longer = UnionLog::build(journal(Value::list(
        {entry("2026-03-02T10:00", 10, Value::list({std::string(40, 'k'), std::string(400, 'n') + "\nmore"}))})));
    // 40 letters are cut to 16 and 400 to 160, each with an ellipsis; the notice's second line is
    // dropped.
    EXPECT_NE(Markup::withoutLiteralMarks(longer).find(std::string(16, 'k') +
                                                       "… wrote a new notice: " + std::string(160, 'n') + "…[/br]"),
              std::string::npos)
        << longer;

    // Among these are text that is no JSON once decoded, an object in place of a list, and a bare
    // number.
    for (const char* broken : {"", "%7Bnot%20json", "%7B%22time%22%3A1%7D", "42"})
        EXPECT_EQ(UnionLog::build(broken), "") << broken;
}

} // namespace
} // namespace sortie
