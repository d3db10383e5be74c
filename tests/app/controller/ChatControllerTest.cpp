/*
 * Drives the chat through replies delivered to a logged-in client and checks the shared ChatData
 * lists, then asks the sandbox server for its side of the rules. A received line is filed by
 * channel, and whispers are also grouped by partner, with a strip of partners and a selection
 * counted from 1. Blocked senders, banned words and lost lines are sorted out on the way. The
 * fixture logs in as uid 5 before each test, so a line from 5 is the player's own.
 */
#include "app/controller/ChatController.h"

#include "app/controller/MaskWordController.h"
#include "app/data/FriendsData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using Names = std::vector<std::string>;

class Chat : public testing::Test {
protected:
    Chat() { client.logIn("5"); }

    // Builds a received line whose sender name equals the uid; state 0 marks it as delivered.
    static Value line(const char* from, const std::string& text, Int time = 0) {
        return {{"fromId", from}, {"fromName", from}, {"content", text}, {"time", time}, {"state", 0}};
    }
    static Names texts(const std::vector<ChatRecord>& records) {
        Names result;
        for (const ChatRecord& record : records) result.push_back(record.content);
        return result;
    }

    SandboxedClient client;
};

TEST_F(Chat, BannedWordsAreMaskedOrRefused) {
    const struct {
        const char *text, *masked;
        // Masking and refusing differ. Masking replaces exact words with three stars, whatever
        // their length, while refusing also looks past blanks and both forms of the ampersand, so
        // "jack ass" stays unmasked yet is refused. Both respect upper and lower case.
        bool passes;
    } cases[] = {{"", "", true},
                 {"good hunting", "good hunting", true},
                 {"jackass or jackass, Scumbag", "*** or ***, ***", false},
                 {"jack ass", "jack ass", false},
                 {"ja&ck＆ass", "ja&ck＆ass", false},
                 {"jAcKaSs", "jAcKaSs", true}};
    for (const auto& [text, masked, passes] : cases) {
        // A refusal adds a message to the history, so it is emptied for each case.
        Message::history().clear();
        EXPECT_EQ(ChatController::create(ChatState::TYPE_WORLD, text).toValue()["content"], masked);
        EXPECT_EQ(MaskWordController::forbidWords(text), passes) << text;
        EXPECT_EQ(Message::history(), passes ? Names{} : Names{L(9012)});
        EXPECT_NE(Seams::holdsBannedWord(text), passes) << text;
    }
}

TEST_F(Chat, LoginReplacesTheListsThatItCarries) {
    client.advance(1);
    deliver("Chat_SendClub", line("7", "kept"));
    deliver("Chat_SendWorld", line("7", "replaced"));
    client.ask("Chat_Login");
    ASSERT_FALSE(ChatData.listWorld.empty());
    EXPECT_NE(ChatData.listWorld.front().content, "replaced");
    // The login reply brings no club list, so the line received earlier stays.
    EXPECT_EQ(texts(ChatData.listUnion), Names{"kept"});
}

TEST_F(Chat, AChannelKeepsItsLastThirtyAndNoneOfTheBlocked) {
    for (int number = 1; number <= 31; ++number) deliver("Chat_SendWorld", line("7", std::to_string(number)));
    // The block list carries a number while lines carry the sender as text; the two must still
    // match.
    deliver("Friends_Forbid", {{"chatBlackList", Value::list({8})}});
    HeardNotices notices{"CHAT_UPDATE_WORLD"};
    deliver("Chat_SendWorld", line("8", "blocked"));
    deliver("Chat_SendWorld", Value::map());
    // The blocked line and the empty reply cause one notice between them, and neither adds a line.
    EXPECT_EQ(notices.take().size(), 1u);
    ASSERT_EQ(ChatData.listWorld.size(), 30u);
    EXPECT_EQ(ChatData.listWorld.front().content, "2");
    EXPECT_EQ(ChatData.listWorld.back().content, "31");
}

TEST_F(Chat, AWhisperNeverMovesTheSelectionToAnotherPartner) {
    ChatController::createNewPlayerInfo({.uid = "7"});
    deliver("Chat_SendSecret", line("8", "a new partner"));
    // New partners enter at the front of the strip, so the selection moves from 1 to 2 to stay on
    // 7.
    EXPECT_EQ(ChatData.fidList[ChatData.curIndex - 1], "7");
    ChatData.deleteFromList("8");
    ChatData.curIndex = 1;
    deliver("Chat_SendSecret", line("8", "back again"));
    EXPECT_EQ(ChatData.fidList, (Names{"8", "7"}));
    EXPECT_EQ(ChatData.curIndex, 2u);
    // Taking a partner off the strip keeps the conversation: both lines of 8 are there.
    EXPECT_EQ(ChatData.secretChat["8"].size(), 2u);
}

TEST_F(Chat, TakingAPartnerOffTheStripKeepsTheOneChosenUnlessItWasThatOne) {
    const struct {
        const char* removed;
        std::size_t selected;
        // Removing an entry before the selected one shifts the index down, 3 to 2. If the selected
        // one goes, its successor slides into the same index, and with no successor the selection
        // returns to 1. An emptied strip gives 0.
        std::size_t after;
    } cases[] = {{"7", 3, 2}, {"8", 3, 2}, {"7", 2, 1}, {"9", 2, 2}, {"9", 3, 1}, {"8", 2, 2}, {"7", 1, 1}};
    for (const auto& each : cases) {
        ChatData.fidList = {"7", "8", "9"};
        ChatData.curIndex = each.selected;
        ChatController::removePartner(each.removed);
        EXPECT_EQ(ChatData.curIndex, each.after) << each.removed << " with " << each.selected;
    }
    ChatData.fidList = {"7"};
    ChatData.curIndex = 1;
    ChatController::removePartner("7");
    EXPECT_EQ(ChatData.curIndex, 0u);
}

TEST_F(Chat, AWhisperFromBeforeTheFirstShowingIsListedOnceAndStaysUnread) {
    const Value early = line("7", "early", 30);
    deliver("Chat_SendSecret", early);
    deliver("Chat_SendSecret", line("9", "forgotten by the server", 40));
    // The early whisper arrives twice, live and in this list, and 9 is missing from it. Merging
    // must keep one copy in order of time and not lose 9.
    deliver("Chat_Login", {{"contentSecret", Value::list({line("7", "old", 10), line("8", "read", 20), early})}});
    ChatController::buildSecretIndex();
    // A second build must neither double lines nor clear the unread marks.
    ChatController::buildSecretIndex();
    EXPECT_EQ(texts(ChatData.secretChat["7"]), (Names{"old", "early"}));
    EXPECT_EQ(ChatData.secretChat["9"].size(), 1u);
    EXPECT_EQ(ChatData.fidList.size(), 3u);
    // Only whispers that arrived live are unread; 8 is known from the login list alone.
    EXPECT_EQ(ChatData.newMessageList, (std::set<std::string>{"7", "9"}));
}

TEST_F(Chat, OnlyOthersWhispersCallForAttention) {
    // An own whisper is filed under its receiver, whose name comes from toName.
    deliver("Chat_SendSecret", line("5", "own").set("toId", "7").set("toName", "Kite"));
    EXPECT_EQ(ChatData.fidInfoList["7"].name, "Kite");
    // State 1 reports a line that did not get through: it shows a message and opens no
    // conversation with 8.
    deliver("Chat_SendSecret", line("5", "lost").set("toId", "8").set("state", 1));
    EXPECT_EQ(Message::history().back(), L(6303));
    EXPECT_EQ(ChatData.fidList, Names{"7"});
    EXPECT_FALSE(ChatController::checkWorldChatHint());

    const Value order = line("1", "hello").set("fromIsGameMaster", true);
    {
        // The tutorial is switched on only for this block; the entry restores the seam when it
        // goes out of scope. Meanwhile the whisper still raises the hint but not the game master
        // flag.
        const SeamEntry tutorial{Seams::isGuideStart, [] { return true; }};
        deliver("Chat_SendSecret", order);
    }
    EXPECT_TRUE(ChatController::checkWorldChatHint());
    EXPECT_FALSE(ChatData.CHAT_HAS_GM_MESSAGE);
    deliver("Chat_SendSecret", order);
    EXPECT_TRUE(ChatData.CHAT_HAS_GM_MESSAGE);
}

// isMaskWord returns true for text that is acceptable, the reverse of what its name suggests.
// Symbols are refused one by one and not by range: ⋌ is refused while its neighbour ⋋ passes, as
// do letters of other scripts and emoji.
TEST_F(Chat, BlanksPunctuationAndListedSymbolsAreRefused) {
    const struct {
        const char* text;
        bool passes;
    } cases[] = {{"Wheelsup42", true}, {"", true},        {"Привет", true},
                 {"你好", true},       {"🛩", true},    {"Hello there", false},
                 {"ok!", false},       {"a_b", false},    {"~", false},
                 {"×", false},         {"【GM】", false}, {"⋌", false},
                 {"⋋", true},          {"☺", false},      {"♯", false},
                 {"＄", true}};
    for (const auto& [text, passes] : cases) EXPECT_EQ(ChatController::isMaskWord(text), passes) << text;
}

TEST_F(Chat, TheServerFansALineOutUnderTheWritersOwnName) {
    sandbox::Server& server = client.server();
    const std::string sid = client.account().sid;
    sandbox::Account& reader = server.account("6", sid);
    // The reader needs a role before the line is sent, or there is no player to receive it.
    server.perform(reader, "role", {}, [](sandbox::Call& call) {
        call.createRole({{"name", "Kite"}, {"camp", 1}, {"image", 1}});
    });
    std::vector<Value> heard;
    const Owner listening;
    server.pushed.connect(listening, [&](const sandbox::Account& to, std::string_view message, const Value& record) {
        if (&to == &reader && message == "Chat_SendWorld") heard.push_back(record);
    });

    client.account().player.set("lv", 30);
    // Everything here except the content must be ignored; the server fills in the sender from the
    // account.
    const Value forged{{"content", "Hello"}, {"fromName", "Admin"}, {"fromIsGameMaster", true}, {"fromId", "1"}};
    const Value line = server.answer(client.account(), "Chat_SendWorld", forged);
    ASSERT_TRUE(reader.player);
    ASSERT_EQ(line["feedback"], 1000);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["content"], "Hello");
    EXPECT_EQ(heard[0]["fromId"], client.account().uid);
    EXPECT_NE(heard[0]["fromName"], "Admin");
    EXPECT_FALSE(heard[0]["fromIsGameMaster"].toBool());
    EXPECT_EQ(line["date"], heard[0]["date"]);
    // A second world line at the same moment is turned down.
    EXPECT_EQ(server.answer(client.account(), "Chat_SendWorld", forged)["feedback"], -2041);
    EXPECT_EQ(server.answer(client.account(), "Chat_SendClub", forged)["feedback"], -2046);
}

TEST_F(Chat, FeedbackIsLimitedEachDay) {
    const Value feedback{{"type", 1}, {"content", "More+planes"}};
    // Three messages are accepted, counting down 2, 1, 0; the fourth gets an error code.
    for (const Int left : {2, 1, 0}) {
        client.ask("Chat_Feedback", feedback);
        EXPECT_EQ(PlayerData.feedbackTimes, left);
    }
    EXPECT_EQ(client.ask("Chat_Feedback", feedback)["feedback"], -2026);
}

} // namespace
} // namespace sortie
