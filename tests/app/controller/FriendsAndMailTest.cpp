/*
 * Checks the friend list, the friend requests, the mail list and the wording of mails. Replies are
 * delivered by hand into a client that is already logged in; the controllers write them into the
 * shared FriendsData, MailData and PlayerData, and the tests read order, hints and notices from
 * there. The wording test needs no reply: it builds MailRecord values itself and compares the text
 * made from their kind and their comma-separated values.
 */
#include "app/controller/FriendsController.h"
#include "app/controller/MailController.h"
#include "app/controller/MailText.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/lib/text/Markup.h"
#include "app/lib/text/PlayerText.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using Names = std::vector<std::string>;

class FriendsAndMail : public testing::Test {
protected:
    // Logging in fills the friend and mail lists that some tests start from.
    FriendsAndMail() { client.logIn("900"); }

    template <class Player>
    static Names uids(const std::vector<Player>& players) {
        Names result;
        for (const Player& player : players) result.push_back(player.uid);
        return result;
    }
    // Builds a mail received ageMs before the current server time. A negative age puts it in the
    // future.
    static Value mail(Int id, Int ageMs, Value fields = {}) {
        return fields.set("id", id).set("receiveTime", PlayerData.KAV_SERVER_TIME - ageMs);
    }

    // The clock starts at a fixed moment, which the login ages below are counted from.
    SandboxedClient client{"2026-03-20T12:00"};
};

TEST_F(FriendsAndMail, AFriendDeletedAfterARefreshIsGone) {
    const Names before = uids(FriendsData.friends);
    ASSERT_FALSE(before.empty());
    client.ask("User_RefreshData");
    // A refresh must neither double the friends nor reorder them. The deletion that follows then
    // has to find its friend in the refreshed list.
    EXPECT_EQ(uids(FriendsData.friends), before);
    HeardNotices notices{"FRIENDS_DELETE_SUCCESS"};
    deliver("Friends_Delete", {{"deleteFid", before[0]}});
    EXPECT_FALSE(FriendsController::isFriend(before[0]));
    EXPECT_EQ(notices.take().size(), 1u);
}

TEST_F(FriendsAndMail, AnsweringARequestKeepsThoseStillWaiting) {
    const auto request = [](const char* fid) { return Value{{"fid", fid}}; };
    deliver("Friends_GetRequestList", {{"askFriends", Value::list({request("1"), request("2"), request("3")})}});
    // A refusal that the server turned down must leave all three requests waiting.
    deliver("Friends_Refuse", {{"feedback", -1}}, 1000);
    EXPECT_EQ(FriendsData.askFriends.size(), 3u);
    // The reply names those still waiting, not those answered. The list takes on its order, 3
    // before 1; request 2 is dropped because it isn't named, and 99 is ignored because no such
    // request was held.
    deliver("Friends_Agree", {{"requestFriends", Value::list({"3", "99", "1"})}});
    EXPECT_EQ(uids(FriendsData.askFriends), (Names{"3", "1"}));
    EXPECT_TRUE(FriendsController::checkHomeIconHint());
    // This reply carries no list at all and must still empty the requests and put the hint out.
    deliver("Friends_RefuseAll", Value::map());
    EXPECT_FALSE(FriendsController::checkHomeIconHint());
}

TEST_F(FriendsAndMail, GiftsReorderTheFriendsAndATakenOneLosesItsDot) {
    const auto pilot = [](const char* uid, Int level, Int daysAway, Int canGetGift) {
        return Value{{"uid", uid},
                     {"lv", level},
                     {"lastLoadTime", PlayerData.KAV_SERVER_TIME - daysAway * Time::msPerDay},
                     {"canGetGift", canGetGift},
                     {"hasGift", canGetGift},
                     {"canSendGift", 1}};
    };
    deliver("Friends_GetList", {{"friends", Value::list({pilot("a", 10, 30, 1), pilot("b", 40, 0, 0),
                                                         pilot("c", 20, 5, 0), pilot("d", 30, 9, 0)})}});
    FriendsController::sortFriendsByLevel();
    // Highest level first: 40, 30, 20, 10.
    EXPECT_EQ(uids(FriendsData.friends), (Names{"b", "d", "c", "a"}));
    FriendsController::markGiftsSent({{"b", 1}});
    // Marking a gift as sent also sorts anew. First comes a, whose gift can be taken, then c and d
    // by their last login, 5 and 9 days ago. Although b logged in most recently, it goes last
    // because it has been sent its gift.
    EXPECT_EQ(uids(FriendsData.friends), (Names{"a", "c", "d", "b"}));
    EXPECT_TRUE(FriendsController::checkFriendGiftHint());
    FriendsController::markGiftsTaken(Value::list({"a"}));
    // Once its gift is taken, a loses the lead and falls in by its 30 days away, behind d but
    // still before b.
    EXPECT_EQ(uids(FriendsData.friends), (Names{"c", "d", "a", "b"}));
    EXPECT_FALSE(FriendsController::checkFriendGiftHint());
}

TEST_F(FriendsAndMail, LastLoginsAreToldRoughly) {
    // Counted from the fixed clock: 23 hours and a moment in the future share one text, and 5 days
    // are told exactly. Beyond that the number is coarse, so 12 days read as 10 and 28 as 30,
    // while 59 days get a text without a number.
    const std::pair<const char*, std::string> cases[] = {
        {"2026-03-19T13:00", L(111306)},       {"2026-03-21T12:00", L(111306)},
        {"2026-03-15T11:00", L(110315, {5})},  {"2026-03-08T11:00", L(110315, {10})},
        {"2026-02-20T11:00", L(110315, {30})}, {"2026-01-20T11:00", L(111304)}};
    for (const auto& [time, text] : cases)
        EXPECT_EQ(FriendsController::getLastLoginText(*Time::parseIso(time)), text) << time;
}

TEST_F(FriendsAndMail, TheMailDotStaysUntilAllIsReadAndClaimed) {
    std::vector<Value> ids;
    for (const MailRecord& mail : MailData.mails) ids.push_back(mail.id);
    // With no mails at all the loops below would do nothing and the hint checks would say nothing
    // about reading and claiming.
    ASSERT_FALSE(ids.empty());
    for (const Value& id : ids) MailController::updateMailStateById(id);
    // Reading alone isn't enough: the dot stays while something is left to claim.
    EXPECT_TRUE(MailController::checkViewMailHint());
    for (const Value& id : ids) MailController::updateMailGotById(id);
    EXPECT_FALSE(MailController::checkViewMailHint());

    // The param is JSON inside a string. It has to be parsed before its gold and its dotted
    // attribute path can reach PlayerData.
    deliver("RedPoint_RecvHandle", {{"type", 1}, {"param", R"({"gold":7,"updateAttrs":{"player.exploit":8}})"}});
    EXPECT_TRUE(MailController::checkViewMailHint());
    EXPECT_EQ(PlayerData.gold, 7);
    EXPECT_EQ(PlayerData.exploit, 8);
}

TEST_F(FriendsAndMail, MailsAgeSortAndGo) {
    const Value gift = Value::list({"100001,1,5"});
    // The flag isOpen comes as text for one mail and as a number for others, and both must count
    // as read.
    deliver("Mail_Get", {{"mails", Value::list({mail(1, 59999), mail(2, -1, {{"isOpen", "1"}}),
                                                mail(3, 9000, {{"isOpen", 1}, {"params", gift}}),
                                                mail(4, 9000, {{"isOpen", 1}, {"isGMSend", true}})})}});
    // A new mail can come along with a reply that has nothing to do with the mail list.
    deliver("CDkey_Get", {{"newMail", mail(5, 0)}});
    // Ages are whole seconds rounded down: 59999 ms give 59, and one millisecond in the future
    // gives -1, not 0.
    EXPECT_EQ(MailData.mails[0].rTime, 59);
    EXPECT_EQ(MailData.mails[1].rTime, -1);

    MailController::sortMails();
    HeardNotices notices{"DELETE_MAIL_SUCCESS"};
    // No mail has the id 99, so the list must stay whole, yet the deletion is still announced: two
    // notices are expected at the end.
    deliver("Mail_RobRevenge", {{"deleteId", 99}});
    std::vector<Int> order;
    for (const MailRecord& record : MailData.mails) order.push_back(record.id.toInt());
    // The game master's mail 4 leads, then 3 with its unclaimed gift, even though it has been
    // read. The unread ones follow, newest first, 5 before 1. Mail 2 is the newest of all but has
    // been read and holds nothing, so it closes the list.
    EXPECT_EQ(order, (std::vector<Int>{4, 3, 5, 1, 2}));
    deliver("Mail_RobRevenge", {{"deleteId", 4}});
    EXPECT_EQ(MailData.mails[0].id, 3);
    EXPECT_EQ(notices.take().size(), 2u);
}

/// What a player reads of a markup text.
std::string shown(std::string_view markup) {
    std::string text;
    // Joining the runs drops tags that the parser understood, while tags kept as typed text stay
    // visible. That is how the cases tell the two apart.
    for (const Markup::Run& run : Markup::parse(markup)) text += run.content;
    // Typed text carries marks that keep it from acting as markup; they are taken out to compare
    // plain words.
    return Markup::withoutLiteralMarks(text);
}

TEST_F(FriendsAndMail, AMailIsWordedFromItsKindAndItsValues) {
    const Row fragment = *SQL::getEquipFragment().begin();
    // The taunt contains commas, and commas separate the values of a mail. Encoding keeps it in
    // one piece until it has been split off.
    const std::string taunt = Codec::urlEncode("[color=255,0,0,100]Gotcha[/color]");
    // What another player wrote shows bounded: a name on one line as long as it can be typed, a taunt in a few lines.
    const std::string longName = Codec::urlEncode("Red\nKite" + std::string(20, 'z'));
    // The line break becomes a space, and the name is cut after 16 characters: the 8 of "Red Kite"
    // and 8 of the 20 letters z, followed by the ellipsis.
    const std::string cutName = "Red Kite" + std::string(8, 'z') + "…";
    std::string manyLines;
    for (int i = 0; i < 3000; ++i) manyLines += "a\n";
    // loseInfo holds the raw values in the order its kind expects. The limits differ by use: a
    // taunt ends after 240 characters or four lines, an officer's headline after 40 characters (18
    // of text and 22 exclamation marks), and the officer's body after PlayerText::maxUnits.
    const struct {
        Int code;
        std::string loseInfo, headline, body;
    } cases[] = {
        // An empty value leaves its placeholder empty, rather than moving the next one into it.
        {52, "," + fragment["id"].toText() + ",Hi,77", "",
         "Commander  raided your " + fragment["name"].toText() + " and left a message: \"Hi\""},
        {22, "0", "", "Your result in the daily tournament: . Here is your reward."},
        // What another player wrote stays as it was typed.
        {54, "Red%20Kite,12," + taunt + ",77", "",
         "Commander Red Kite pushed you down to arena rank 12 and left a message: "
         "\"[color=255,0,0,100]Gotcha[/color]\""},
        // An arena revenge's taunt carries the message alone.
        {56, "Red%20Kite," + taunt + ",77", "",
         "Commander Red Kite took revenge in the arena and left a message: \"[color=255,0,0,100]Gotcha[/color]\""},
        {54, longName + ",12," + std::string(100'000, 'a') + ",77", "",
         "Commander " + cutName + " pushed you down to arena rank 12 and left a message: \"" + std::string(240, 'a') +
             "…\""},
        {57, longName + "," + Codec::urlEncode(manyLines) + ",77", "",
         "Commander " + cutName + " took revenge for your raid and left a message: \"a\na\na\na…\""},
        {52, longName + "," + fragment["id"].toText() + ",Hi,77", "",
         "Commander " + cutName + " raided your " + fragment["name"].toText() + " and left a message: \"Hi\""},
        {4, longName + "," + fragment["id"].toText(), "",
         "Commander " + cutName + " raided you and made off with 【" + fragment["name"].toText() + "】."},
        {33, longName + "," + longName, "", "Commander " + cutName + " invites you to join the guild " + cutName + "."},
        {32, longName, "", "Commander " + cutName + " tried to raid you and left with nothing."},
        {44, "100001,5;100002,7", "", "These items have expired and were exchanged: Diamonds*5，Gold*7."},
        // An announcement of one part shows it as both headline and body.
        {16, Codec::urlEncode("2:Servers are back"), "Servers are back", "Servers are back"},
        {16, Codec::urlEncode("1:News;2:Servers are back"), "News", "Servers are back"},
        // A guild's mail is written by one of its officers.
        {19, Codec::urlEncode("1:Orders;2:[color=255,0,0,400]All pilots[/color] to the briefing"), "Orders",
         "[color=255,0,0,400]All pilots[/color] to the briefing"},
        {19, Codec::urlEncode("1:Orders\nfor tonight" + std::string(100, '!') + ";2:" + std::string(3000, 'x')),
         "Orders for tonight" + std::string(22, '!') + "…",
         std::string(PlayerText::maxUnits, 'x') + std::string(PlayerText::ellipsis)},
        {4, "Bob," + fragment["id"].toText(), "",
         "Commander Bob raided you and made off with 【" + fragment["name"].toText() + "】."},
        // A raid report that names nothing taken shows no empty brackets.
        {4, "", "", "Commander raided you and made off with ."},
        {4, "Bob,99999999", "", "Commander Bob raided you and made off with ."},
        {9999, "", "", L(18003)},
        // An ended offer that no gift stands for names no next level either.
        {49, "99999999", "", "The  is no longer on offer. The next offer comes at level ."},
    };
    for (const auto& [code, loseInfo, headline, body] : cases) {
        // Just the kind and its values are set, so the wording can't depend on another field. A
        // kind without a wording, such as 9999, falls back to a general text.
        MailRecord mail{.code = code, .loseInfo = loseInfo};
        EXPECT_EQ(MailText::headline(mail), headline) << code;
        // The body is compared as a player reads it, whereas the headline is compared as it is.
        EXPECT_EQ(shown(MailText::body(mail)), body) << code << " " << loseInfo;
    }
}

} // namespace
} // namespace sortie
