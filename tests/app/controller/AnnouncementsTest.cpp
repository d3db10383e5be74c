/*
 * Pushes marquee lines and notices through `deliver`, as the server would, and checks their
 * wording, which of them are kept and in what order. The fixture logs a player in on a sandboxed
 * client before each test. Texts are compared as the player sees them, with the markup resolved,
 * so names that look like tags can be told from real ones.
 */
#include "app/controller/MarqueeController.h"
#include "app/controller/NoticeController.h"
#include "app/db/SQL.h"
#include "app/lib/text/Markup.h"
#include "app/manager/core/Seams.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

class Announcements : public testing::Test {
protected:
    Announcements() { client.logIn("5"); }

    /// What the player reads of a markup text.
    static std::string shown(const std::string& markup) {
        std::string text;
        // Joining the runs leaves out the tags. The marks that keep a player's own brackets
        // literal come off last, so a name such as [/br] reads as typed.
        for (const Markup::Run& run : Markup::parse(markup)) text += run.content;
        return Markup::withoutLiteralMarks(text);
    }
    static void pushMarquee(Int code) {
        const Value line{{"code", code}, {"uid", "7"}, {"params", Value::list({"Kite", 1001})}};
        deliver("Marquee_RecvHandle", {{"marquees", Value::list({line})}});
    }
    static void pushNotice(Int range, Int code) {
        deliver("Notice_RecvHandle", {{"rangeType", range}, {"eventCode", code}});
    }
    static std::vector<Int> batch() {
        std::vector<Int> codes;
        for (const MarqueeEntry& entry : MarqueeData.marquees) codes.push_back(entry.code);
        return codes;
    }

    SandboxedClient client;
};

TEST_F(Announcements, MarqueeTexts) {
    const Row plane = *SQL::getPlane().begin();
    const std::string planeName = plane["name"].toText();
    // A name is cut to 16 characters and an ellipsis. "Night Watch" has 11, so 5 of the 100
    // letters after it remain.
    const std::string cut = std::string(16, 'A') + "…";
    const struct {
        Int type;
        Value params;
        std::string text;
    } cases[] = {
        {3, Value::list({"Red+Kite"}), " Red Kite/// Red Kite"},
        {3, Value::list({"Red%0AKite"}), " Red Kite/// Red Kite"},
        {4, Value::list({"A", std::to_string(plane.id()), 6}), " A/ " + planeName + "/ 6/ A"},
        {7, Value::list({"%7B2%7D", "Night+Watch"}), " {2}/ Night Watch// {2}"},
        {11, Value::list({"A", 3}), " A/ " + SQL::getMilrank(3)["name"].toText() + "// A"},
        {6, Value::list({"[/br]", 40}), " [/br]/ 40// [/br]"},
        {9999, Value::list({"Back+at+noon"}), "Back at noon"},
        // The names that players gave run by in seconds, however long they were written.
        {7, Value::list({std::string(100'000, 'A'), "Night%0AWatch" + std::string(100, 'h')}),
         " " + cut + "/ Night Watch" + std::string(5, 'h') + "…// " + cut},
    };
    // The type decides what a parameter means: the second is a plane's id for 4 and a rank for 11.
    // A missing one leaves its place empty. The name that decodes to {2} must stay so and not be
    // filled in with the second parameter.
    for (const auto& [type, params, text] : cases)
        EXPECT_EQ(shown(MarqueeController::specialHandle("{1}/{2}/{3}/{1}", params, type)), text) << type;
    EXPECT_EQ(MarqueeController::getColorString(2, "x"), " [color=0,155,100,100]x[/color]");
    EXPECT_EQ(MarqueeController::getColorString(7, "x"), " x");
}

TEST_F(Announcements, MarqueesWaitForTheBatchOnShowAndThenGoByPriority) {
    HeardNotices notices{"MARQUEE_RUN_ANI"};
    {
        // Holds for this block alone. The line pushed meanwhile is dropped, not put off: 301 turns
        // up in neither batch.
        const SeamEntry tutorial{Seams::isGuideStart, [] { return true; }};
        pushMarquee(301);
    }
    pushMarquee(1201);
    pushMarquee(601);
    pushMarquee(77);
    MarqueeController::announceOwn(1301, "A+B", {"1", "2"});
    // 1201 found nothing on show and started at once; the later ones wait, and only one animation
    // was asked for.
    EXPECT_EQ(batch(), std::vector<Int>{1201});
    EXPECT_EQ(MarqueeData.marquees[0].extparam, 1001);
    EXPECT_EQ(notices.take().size(), 1u);

    // Ends the batch on show. The next push then gathers what has waited: 801 goes before 601
    // although it came later, and 77 is in neither batch.
    MarqueeData.marquees.clear();
    pushMarquee(801);
    EXPECT_EQ(batch(), (std::vector<Int>{1301, 801, 601}));
    EXPECT_NE(shown(MarqueeData.marquees[0].message).find("A+B"), std::string::npos);
}

TEST_F(Announcements, NoticeTexts) {
    const Row plane = *SQL::getPlane().begin();
    // The sender's name looks like a tag and must come out as plain text.
    const std::string gained = "[Friend] [/br]: Obtained the plane " + plane["name"].toText() + "! Source: ";
    const struct {
        Int range, code;
        Value params;
        std::string text;
    } cases[] = {
        {2, 201, Value::list({plane.id(), 101}), gained + "the campaign."},
        {2, 201, Value::list({plane.id(), 1}), gained + "unknown."},
        {2, 201, Value::list({plane.id(), 135, 1}), gained + "a gift bag."},
        {2, 201, Value::list({plane.id(), 135, 120007}), gained + "Use " + SQL::getItem(120007)["name"].text() + "."},
        {4, 703, Value::list({2}), "[Guild] [/br]: Now holds the post of Vice chief."},
        {1, 801, Value::list({2}), "[You] Entered the top 8 of the Tournament ranking."},
        {1, 1001, Value::list({"Red+Kite", Value{{"code", 100002}, {"num", 50}}}),
         "[You] Red Kite attacked your mine and took 50 Gold."},
        {1, 1001, Value::list({"Red%0D%0AKite", Value{{"code", 100002}, {"num", 50}}}),
         "[You] Red Kite attacked your mine and took 50 Gold."},
        {3, 701, {}, "Joined the guild."},
    };
    // The range picks the tag in front, and range 3 has none. For a plane, the parameter after its
    // id is the source: 101 is the campaign and 1 is unknown, while 135 takes the name of the item
    // that follows, or "a gift bag" when 1 follows.
    for (const auto& [range, code, params, text] : cases)
        EXPECT_EQ(shown(NoticeController::getContent({range, code, "7", "[/br]", params})), text);
    EXPECT_EQ(NoticeController::getTitle({1, 101}), "New mail");
    EXPECT_EQ(NoticeController::getTitle({4, 701}), "Guild news");
    EXPECT_EQ(NoticeController::getSimpleDes({2, 301}), "[Friend] Saluted");
}

TEST_F(Announcements, BansHoldForOneRangeAndOutliveTheLogin) {
    std::vector<Int> friendKinds;
    const auto types = NoticeController::getTypeTbl();
    for (const auto& kind : types.lists.at(2)) friendKinds.push_back(kind.eventType);
    EXPECT_EQ(friendKinds, (std::vector<Int>{2, 3, 4, 5, 6, 8}));

    pushNotice(2, 201);
    pushNotice(4, 201);
    // The first index is the range and the second the kind, which for code 201 is 2. The same code
    // in range 4 is not touched.
    NoticeData.ban[2][2] = true;
    NoticeController::saveBannedTbl();
    NoticeController::cleanNoticesByNewBan();
    // Forgets the bans in memory, so that those in force below can only come from what was saved.
    NoticeData.ban.clear();
    NoticeController::initBannedTbl();

    HeardNotices notices{"CHAT_BUTTON_RUN_NOTICE_ANI"};
    pushNotice(2, 201);
    pushNotice(3, 201);
    pushNotice(1, 999);
    pushNotice(1, 101);
    // Of these four pushes only one is announced. With the notice of range 4 that the ban had
    // spared, two are kept.
    EXPECT_EQ(notices.take().size(), 1u);
    ASSERT_EQ(NoticeData.notices.size(), 2u);
    EXPECT_EQ(NoticeData.notices[0].rangeType, 4);
}

} // namespace
} // namespace sortie
