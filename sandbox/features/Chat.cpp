#include "app/data/ChatData.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"

// The chat's history, and the player's feedback.
namespace sortie::sandbox {
namespace {

constexpr Int noAttemptsLeft = -2026;
constexpr Int feedbackKinds = 3;
constexpr Int minutesBetweenLines = 4;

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

/// What generated players said in a channel, over the last minutes.
Value conversation(const Call& call, Int channel, const std::vector<Line>& lines) {
    Value records = Value::list();
    Int time = call.now - std::ssize(lines) * minutesBetweenLines * Time::msPerMinute;
    for (const Line& line : lines) {
        const Value pilot = Rivals::identity(line.rival);
        const ChatRecord record{.type = channel,
                                .content = line.text,
                                .from = {pilot["uid"].toText(), Codec::urlDecode(pilot["name"].text()),
                                         pilot["lv"].toInt(), pilot["vipLv"].toInt(), pilot["image"].toText()},
                                .serverId = call.player["sid"].toInt()};
        records.push(record.toValue().set("time", time).set("date", Time::format(time, "%H:%M")));
        time += minutesBetweenLines * Time::msPerMinute;
    }
    return records;
}

/// The saved history of a channel, which starts with some talk.
const Value& history(Call& call, std::string_view room, Int channel, const std::vector<Line>& opening) {
    Value& records = call.world.edit("chat").edit(call.account.sid).edit(room);
    if (!records.isList()) records = conversation(call, channel, opening);
    return records;
}

void login(Call& call) {
    call.reply.set("content", history(call, "world", ChatState::TYPE_WORLD, worldTalk));
    call.reply.set("contentSecret", call.hidden["whispers"].orElse(Value::list()));
    if (const Value guild = call.player["guildId"]; guild.toInt() != 0)
        call.reply.set("contentClub", history(call, guild.toText(), ChatState::TYPE_UNION, guildTalk));
}

void takeFeedback(Call& call) {
    const Int kind = call["type"].toInt();
    call.require(kind >= 1 && kind <= feedbackKinds && !call["content"].text().empty());
    call.require(call.player.add("feedbackTimes", -1) >= 0, noAttemptsLeft);
    call.reply.set("feedbackTimes", call.player["feedbackTimes"]);
}

const Feature feature{"Chat", {{"Chat_Login", login}, {"Chat_Feedback", takeFeedback}}};

} // namespace
} // namespace sortie::sandbox
