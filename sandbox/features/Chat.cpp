#include "app/data/ChatData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

#include <algorithm>
#include <array>

// The chat's channels, which fan each line out to those who read them, the whispers, reports and feedback.
namespace sortie::sandbox {
namespace {

constexpr Int noAttemptsLeft = -2026, levelTooLow = -2004, coolingDown = -2041, notInGuild = -2046;
constexpr Int feedbackKinds = 3, reportReasons = 3;
constexpr Int minutesBetweenLines = 4;
constexpr Int worldChatRow = 68;
/// The client waits 15 seconds between two lines in the world channel, and 30 between two reports; the server allows a
/// second for the way.
constexpr Int worldChatCooldownMs = 14 * Time::msPerSecond, reportCooldownMs = 29 * Time::msPerSecond;
/// Characters in one line; a game master may write longer ones.
constexpr std::size_t longestLine = 56, longestGameMasterLine = 200;

/// A line that a generated player says in the world channel.
struct Line {
    Int rival;
    const char* text;
};
const std::vector<Line> worldTalk{
    {150, "Which plane should a new commander upgrade first?"},
    {12, "Your strongest one. Then fill every slot of the formation."},
    {64, "And collect the free oil twice a day!"},
    {150, "Thanks, wheels up!"},
    {3, "Good hunting, everyone. See you at the tournament tonight."},
};
const std::vector<Line> guildTalk{
    {40, "Remember to sign in and attack the guild boss."},
    {41, "Done. I have donated my materials too."},
};
/// What a generated player who is online whispers back.
constexpr std::array answers{"Copy that, commander.", "Roger. See you in the arena!", "Wilco. Good hunting!",
                             "Thanks, wingman."};

bool isGameMaster(const Value& player) {
    return player["isGameMaster"].toInt() != 0;
}

ChatParty partyOf(const Value& player) {
    return {player["uid"].toText(),   Codec::urlDecode(player["name"].toText()),
            player["lv"].toInt(1),    player["vipLv"].toInt(),
            player["image"].toText(), isGameMaster(player)};
}

/// A line of that player's, stamped now. The writer is who the server knows, whatever the client says.
Value stamped(const Value& writer, Int channel, std::string_view text, Int time) {
    const ChatRecord record{.type = channel,
                            .content = std::string(text),
                            .from = partyOf(writer),
                            .serverId = writer["sid"].toInt(),
                            .fromHeadFrame = writer["frame"].toInt(),
                            .milRank = writer["milRank"].toInt(),
                            .fromGuild = writer["guildId"].toInt()};
    return record.toValue().set("time", time).set("date", Time::format(time, "%H:%M"));
}

/// What generated players said in a channel, over the last minutes.
Value conversation(Int now, Int channel, const std::vector<Line>& lines) {
    Value records = Value::list();
    Int time = now - std::ssize(lines) * minutesBetweenLines * Time::msPerMinute;
    for (const Line& line : lines) {
        records.push(stamped(Rivals::identity(line.rival), channel, line.text, time));
        time += minutesBetweenLines * Time::msPerMinute;
    }
    return records;
}

/// The saved history of a channel, which starts with some talk.
Value& history(Call& call, std::string_view room, Int channel, const std::vector<Line>& opening) {
    Value& records = call.world.edit("chat").edit(call.account.sid).edit(room);
    if (!records.isList()) records = conversation(call.now, channel, opening);
    return records;
}

/// Keeps the latest lines only, as many as the client lists.
void remember(Value& records, const Value& record) {
    Value kept = Value::list();
    const std::size_t first =
        records.size() + 1 > ChatState::MAX_CHAT_LIST_NUM ? records.size() + 1 - ChatState::MAX_CHAT_LIST_NUM : 0;
    for (std::size_t index = first; index < records.size(); ++index) kept.push(records.at(index));
    kept.push(record);
    records = std::move(kept);
}

/// The line as the player wrote it, stamped with who they are.
Value ownLine(Call& call, Int channel) {
    const std::string& text = call["content"].text();
    // The guild's recruitment line is worded by the game, and may be as long as a game master's.
    const bool isLong = isGameMaster(call.player) || call["subtype"].toInt() == ChatState::SUBTYPE_UNION_RECRUIT;
    const std::size_t limit = isLong ? longestGameMasterLine : longestLine;
    call.require(!text.empty() && Utf8::length(text) <= limit);
    return stamped(call.player, channel, text, call.now);
}

/// Hands the line to everybody else who reads the channel; the writer has it as the reply.
void fanOut(Call& call, std::string_view message, const Value& record, Int guildId = 0) {
    call.reply.merge(record);
    for (const Account* reader : call.server.roles(call.account.sid))
        if (reader != &call.account && (guildId == 0 || reader->player["guildId"].toInt() == guildId))
            call.pushTo(*reader, message, record);
}

void sendWorld(Call& call) {
    const bool isRecruiting = call["subtype"].toInt() == ChatState::SUBTYPE_UNION_RECRUIT;
    const Int guildId = call.player["guildId"].toInt();
    Value& own = call.hidden.edit("chat");
    if (isRecruiting) {
        call.require(guildId != 0, notInGuild);
    } else if (!isGameMaster(call.player)) {
        call.require(call.player["lv"].toInt() >= SQL::getUnlock(worldChatRow)["lv"].toInt(), levelTooLow);
        call.require(call.now >= own["worldChatEnd"].toInt(), coolingDown);
        own.set("worldChatEnd", call.now + worldChatCooldownMs);
    }
    Value record = ownLine(call, ChatState::TYPE_WORLD);
    if (isRecruiting) record.merge({{"subtype", ChatState::SUBTYPE_UNION_RECRUIT}, {"guildId", guildId}});
    remember(history(call, "world", ChatState::TYPE_WORLD, worldTalk), record);
    fanOut(call, call.name, record);
}

void sendClub(Call& call) {
    const Int guildId = call.player["guildId"].toInt();
    call.require(guildId != 0, notInGuild);
    const Value record = ownLine(call, ChatState::TYPE_UNION);
    remember(history(call, std::to_string(guildId), ChatState::TYPE_UNION, guildTalk), record);
    fanOut(call, call.name, record, guildId);
}

void rememberWhisper(Value& hidden, const Value& record) {
    Value& whispers = hidden.edit("whispers");
    if (!whispers.isList()) whispers = Value::list();
    remember(whispers, record);
}

/// A whisper, from the writer's and the addressee's own records.
Value whisper(const Value& writer, const Value& addressee, std::string_view text, Int time) {
    const ChatParty to = partyOf(addressee);
    return stamped(writer, ChatState::TYPE_SECRET, text, time)
        .merge({{"toId", to.id},
                {"toName", to.name},
                {"toLv", to.lv},
                {"toVipLevel", to.vipLevel},
                {"toHeadPicture", to.headPicture},
                {"toIsGameMaster", to.isGameMaster},
                {"state", ChatState::CHAT_SEND_STATE_SUCCESS}});
}

void sendSecret(Call& call) {
    const std::string to = call["toId"].toText();
    const Value& addressee = call.server.findPlayer(to, call.account.sid);
    if (addressee.isAbsent() || to == call.account.uid)
        return void(call.reply.set("state", ChatState::CHAT_SEND_STATE_NO_USER));
    const auto rival = Rivals::indexOf(to);
    if (rival && Rivals::lastSeen(*rival, call.now))
        return void(call.reply.set("state", ChatState::CHAT_SEND_STATE_OFFLINE));

    const Value record =
        whisper(call.player, addressee, ownLine(call, ChatState::TYPE_SECRET)["content"].text(), call.now);
    rememberWhisper(call.hidden, record);
    call.reply.merge(record);
    if (!rival) {
        if (Account* role = call.server.role(to, call.account.sid)) {
            rememberWhisper(role->hidden, record);
            call.pushTo(*role, call.name, record);
        }
    } else {
        const Value answer = whisper(addressee, call.player, answers[*rival % answers.size()], call.now + 1);
        rememberWhisper(call.hidden, answer);
        call.push(call.name, answer);
    }
}

void login(Call& call) {
    call.reply.set("content", history(call, "world", ChatState::TYPE_WORLD, worldTalk));
    call.reply.set("contentSecret", call.hidden["whispers"].orElse(Value::list()));
    if (const Value guild = call.player["guildId"]; guild.toInt() != 0)
        call.reply.set("contentClub", history(call, guild.toText(), ChatState::TYPE_UNION, guildTalk));
}

void report(Call& call) {
    const Int reason = call["type"].toInt();
    call.require(reason >= 1 && reason <= reportReasons && !call["fid"].toText().empty());
    Value& own = call.hidden.edit("chat");
    call.require(call.now >= own["reportEnd"].toInt(), coolingDown);
    own.set("reportEnd", call.now + reportCooldownMs);
    own.add("reports", 1);
}

void takeFeedback(Call& call) {
    const Int kind = call["type"].toInt();
    call.require(kind >= 1 && kind <= feedbackKinds && !call["content"].text().empty());
    call.require(call.player.add("feedbackTimes", -1) >= 0, noAttemptsLeft);
    call.reply.set("feedbackTimes", call.player["feedbackTimes"]);
}

const Feature feature{"Chat",
                      {{"Chat_Login", login},
                       {"Chat_SendWorld", sendWorld},
                       {"Chat_SendClub", sendClub},
                       {"Chat_SendSecret", sendSecret},
                       {"Chat_Report", report},
                       {"Chat_Feedback", takeFeedback}}};

} // namespace
} // namespace sortie::sandbox
