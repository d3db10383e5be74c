/*
 * Turns pushed announcements into finished lines and passes them on in batches through two lists
 * in MarqueeData. RecvHandleCallback words each line into the waiting list, sorts that by
 * priority, and moves it to marquees if no batch is there. The strip's notice goes out only then.
 * dropFirst takes off the line that has run and brings up the waiting ones after the last. The
 * player's own deeds take the same path through announceOwn, so the same conditions drop them.
 */
#include "app/controller/MarqueeController.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Colors.h"
#include "app/lib/text/Markup.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Seams.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <utility>

namespace sortie::MarqueeController {
namespace {

/// The types of line that tell more than a name.
enum LineType {
    planeGained = 1,
    runeGained = 2,
    planeReformed = 4,
    equipmentReformed = 5,
    floorReached = 6,
    guildFounded = 7,
    promoted = 10,
    highRankReached = 11,
    medalEarned = 13,
    waveCleared = 100,
    freeText = 9999,
};

// Taken off the priority of the player's own lines, since the lowest number runs first: an own
// line of 150 becomes 50 and passes another player's line of 60.
constexpr Int OWN_PRIORITY_BONUS = 100;
// Grades as getColorString counts them, from 1, so 5 picks the fifth entry of gradeColors.
constexpr Int ORANGE = 5, RED = 6;
constexpr std::array gradeColors{Colors::white,  Color{0, 155, 100}, Colors::blue,
                                 Colors::purple, Colors::orange,     Colors::red};

using Pieces = std::array<std::string, 3>;

// The order matters: the name is decoded and shortened to a proper name first, and made literal
// last, so that markup typed into it is shown and not obeyed.
std::string playerText(const Value& encoded, Int grade = RED) {
    return getColorString(grade, Markup::literal(PlayerText::name(Codec::urlDecode(encoded.toText()))));
}

std::string figure(const Value& param) {
    return getColorString(RED, param.toText());
}

std::string gradedName(Row goods) {
    return getColorString(goods["grade"].toInt(), goods["name"].toText());
}

std::string rankName(const Value& rank, Int grade) {
    return getColorString(grade, SQL::getMilrank(rank)["name"].toText());
}

// The parameters count from 1 here, and the first is the player's name. Pieces that a type leaves
// out are empty, so their placeholders vanish from the line.
Pieces piecesOf(const Value& params, Int type) {
    const std::string name = playerText(params[1]);
    switch (type) {
    case planeGained: return {name, gradedName(SQL::getPlane(params[2]))};
    case runeGained: return {name, gradedName(SQL::getBook(params[2]))};
    case planeReformed: return {name, gradedName(SQL::getPlane(params[2])), figure(params[3])};
    case equipmentReformed: return {name, gradedName(SQL::getEquip(params[2])), figure(params[3])};
    case floorReached:
    case waveCleared: return {name, figure(params[2])};
    case guildFounded: return {name, playerText(params[2])};
    case promoted: return {playerText(params[1], ORANGE), rankName(params[2], ORANGE)};
    case highRankReached: return {name, rankName(params[2], RED)};
    case medalEarned: return {name, figure(params[2]), figure(params[3])};
    default: return {name};
    }
}

/// Replaces every placeholder in one pass, so that a name that looks like one stays as it is.
std::string fill(std::string_view message, const Pieces& pieces) {
    constexpr std::array<std::string_view, 3> placeholders{"{1}", "{2}", "{3}"};
    std::string text;
    while (!message.empty()) {
        const auto found = std::ranges::find_if(placeholders, [&](auto mark) { return message.starts_with(mark); });
        const bool isPlaceholder = found != placeholders.end();
        // Text that is no placeholder is copied byte by byte; no byte inside a longer UTF-8
        // character can equal a brace, so such characters come through whole. With pieces x, y and
        // z, "a{2}" becomes "ay", while "{4}" stays as it is.
        text += isPlaceholder ? pieces[found - placeholders.begin()] : message.substr(0, 1);
        message.remove_prefix(isPlaceholder ? found->size() : 1);
    }
    return text;
}

void enqueue(const Value& line) {
    const Row row = SQL::getMarquee(line["code"]);
    // An unknown code costs only its own line; the rest of the push is still queued.
    if (!row) return Log::warning("no marquee has the code {}", line["code"].toText());
    const Value& params = line["params"];
    const Int type = row["type"].toInt();
    const bool isOwn = line["uid"].optText() == PlayerData.uid;
    MarqueeData.waiting.push_back({.code = row.id(),
                                   .type = type,
                                   .interval = row["interval"].toInt(),
                                   .repeats = row["repeats"].toInt(),
                                   .repeatTime = row["repeatTime"].toInt(),
                                   .message = specialHandle(row["message"].toText(), params, type),
                                   .priority = row["priority"].toInt() - (isOwn ? OWN_PRIORITY_BONUS : 0),
                                   .extparam = params.empty() ? Value() : params.at(params.size() - 1)});
}

} // namespace

void RecvHandleCallback(const Value& record) {
    if (Dialogs::getCurDialogName() == "Login" || Seams::isGuideStart()) return;
    if (!record.has("marquees")) return Log::info("marquees is not exist!!!!!!");
    for (const Value& line : record["marquees"]) enqueue(line);
    // The whole queue is sorted again, older waiting lines included, and equal priorities keep
    // their order of arrival. The batch on show is not touched.
    std::ranges::stable_sort(MarqueeData.waiting, {}, &MarqueeEntry::priority);
    if (!MarqueeData.marquees.empty() || MarqueeData.waiting.empty()) return;
    // The exchange also empties the queue, so no line runs twice. The batch must be in place
    // before the notice goes out.
    MarqueeData.marquees = std::exchange(MarqueeData.waiting, {});
    Global::UIPushNotice(Notice::MARQUEE_RUN_ANI);
}

void announceOwn(Int code, std::string_view subject, const std::vector<Value>& furtherParams) {
    // Encoded because playerText decodes it again; a plain percent sign in a name would otherwise
    // be misread.
    Value params = Value::list({Codec::urlEncode(subject)});
    for (const Value& param : furtherParams) params.push(param);
    const Value line{{"code", code}, {"uid", PlayerData.uid}, {"params", params}};
    RecvHandleCallback({{"marquees", Value::list({line})}});
}

std::string specialHandle(std::string_view message, const Value& params, Int type) {
    // A free text is the operator's, who may colour it.
    if (type == freeText) return Codec::urlDecode(params[1].toText());
    return fill(message, piecesOf(params, type));
}

// The text must be markup already: nothing is escaped here. Grade 1 gives white and 6 red, while 0
// or 7 leaves the text without colour.
std::string getColorString(Int grade, std::string_view text) {
    const bool isGrade = grade >= 1 && grade <= std::ssize(gradeColors);
    return " " + (isGrade ? Colors::span(gradeColors[grade - 1], text) : std::string(text));
}

void dropFirst() {
    if (MarqueeData.marquees.empty()) return;
    MarqueeData.marquees.erase(MarqueeData.marquees.begin());
    // What came while the batch ran follows it, rather than waiting for some later announcement.
    if (MarqueeData.marquees.empty()) MarqueeData.marquees = std::exchange(MarqueeData.waiting, {});
}

void clearMarquees() {
    MarqueeData.marquees.clear();
}

} // namespace sortie::MarqueeController
