#include "app/controller/MailText.h"

#include "app/controller/BesiegeController.h"
#include "app/data/RechargeData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/lib/text/Markup.h"
#include "app/lib/text/PlayerText.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <array>

namespace sortie::MailText {
namespace {

using Texts = std::vector<std::string>;
constexpr Int guildMail = 19, freeLetter = 27, besiegeReport = 38, offerEnded = 49, lastOfferEnded = 50, levelOffer = 2;
/// A taunt is typed on one short line; what came in longer shows a few lines of it.
constexpr std::size_t messageUnits = 240, messageLines = 4;
/// A guild mail's title is typed as short as a name, and shows on one line.
constexpr std::size_t headlineUnits = 40;

/// The piece of that number, from 1; empty where the text has none.
std::string piece(std::string_view text, std::size_t number, std::string_view separator = ",") {
    const Texts pieces = Strings::split(text, separator);
    return number <= pieces.size() ? pieces[number - 1] : std::string();
}

bool isAnnouncement(Int code) {
    return code == 16 || code == 18 || code == 19 || code == 20;
}

/// Each part of an announcement is a tag, a separator and its text.
std::string announcementPart(const MailRecord& mail, std::size_t number) {
    const std::string part = piece(Codec::urlDecode(mail.loseInfo), number, ";");
    return part.substr(std::min<std::size_t>(2, part.size()));
}

Row productOf(Row offer) {
    return SQL::getRecharge(offer["rechargeId"]);
}

std::string giftName(Row offer) {
    return SQL::getGiftBag(Value(piece(productOf(offer)["rewards"].toText(), 1)))["name"].toText();
}

/// The level of the offer that follows this one.
std::optional<Int> nextOfferLevel(Row offer) {
    std::optional<Int> next;
    for (const Row row : SQL::getOneTime()) {
        const Int level = row["param"].toInt();
        if (row["type"].toInt() == levelOffer && level > offer["param"].toInt() && (!next || level < *next))
            next = level;
    }
    return next;
}

std::string expiredItems(std::string_view entries) {
    std::string text;
    for (const std::string& entry : Strings::split(entries, ";")) {
        if (entry.empty()) continue;
        if (!text.empty()) text += "，";
        text += SQL::getItem(Value(piece(entry, 1)))["name"].toText() + "*" + piece(entry, 2);
    }
    return text;
}

/// Who raided and what was taken. A report that names neither still reads as a sentence: one blank where the
/// raider's name goes, and no empty brackets where the fragment's would stand.
Texts raidReport(const MailRecord& mail) {
    const std::string raider = PlayerText::name(Codec::urlDecode(piece(mail.loseInfo, 1)));
    const std::string taken = SQL::getEquipFragment(Value(piece(mail.loseInfo, 2)))["name"].toText();
    return {raider.empty() ? " " : " " + Markup::literal(raider) + " ", taken.empty() ? "" : "【" + taken + "】"};
}

/// The values for the placeholders, as markup.
Texts argumentsOf(const MailRecord& mail) {
    const Value info(mail.loseInfo);
    const auto decoded = [&](std::size_t n) { return Codec::urlDecode(piece(mail.loseInfo, n)); };
    const auto field = [&](std::size_t n) { return Markup::literal(decoded(n)); };
    // Names and messages that other players wrote.
    const auto name = [&](std::size_t n) { return Markup::literal(PlayerText::name(decoded(n))); };
    const auto message = [&](std::size_t n) {
        return Markup::literal(PlayerText::shortened(decoded(n), messageUnits, messageLines));
    };
    const auto fragment = [&] { return SQL::getEquipFragment(Value(piece(mail.loseInfo, 2)))["name"].toText(); };
    const std::string whole = Markup::literal(Codec::urlDecode(mail.loseInfo));
    switch (mail.code) {
    case 4: return raidReport(mail);
    case 5:
    case 28:
    case 29:
    case 30:
    case 31: return {" " + name(1) + " ", field(2)};
    case 6:
    case 60: return {name(1)};
    case 32: return {Markup::literal(PlayerText::name(Codec::urlDecode(mail.loseInfo)))};
    case 7:
    case 9:
    case 25:
    case 26:
    case 45:
    case 46: return {whole};
    case 22: return {SQL::getTournamentReward(info)["name"].toText()};
    case 33: return {name(1), name(2)};
    case 34:
    case 39:
    case 41:
    case 42:
    case 43: return {"[color=255,147,0,100] " + whole + "[/color]"};
    case 44: return {expiredItems(mail.loseInfo)};
    case 48:
        return {RechargeState::getCoinNum(productOf(SQL::getOneTime(info))["cost"]).toText(),
                giftName(SQL::getOneTime(info))};
    case offerEnded: {
        const Row offer = SQL::getOneTime(info);
        if (!offer) return {std::string(), std::string()};
        return {giftName(offer), std::to_string(nextOfferLevel(offer).value_or(0))};
    }
    case 52: return {name(1), fragment(), message(3)};
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 59: return {name(1), message(2), message(3)};
    case 58: return {name(1), fragment()};
    case 61: return {SQL::getArenaWorldWarReward(info)["name"].toText()};
    default: return {};
    }
}

std::optional<std::string> besiegeBody(const MailRecord& mail) {
    constexpr std::array colors{"170,170,170", "50,155,100", "50,155,205", "160,50,215", "200,155,50", "205,50,50"};
    const std::string info = Codec::urlDecode(mail.loseInfo);
    const auto number = [&](std::size_t n) { return Strings::toInt(piece(info, n)).value_or(0); };
    const BesiegeTeam* team = BesiegeController::getEnemyData(number(3), number(4));
    if (!team) return std::nullopt;
    const auto& enemy = team->teamInfo;
    const std::string color = colors[std::clamp<Int>(enemy.grade, 1, std::ssize(colors)) - 1];
    const std::string name = "[color=" + color + ",100]" + enemy.name + "[/color]";
    const std::string value = Markup::literal(piece(info, 2));
    switch (number(1)) {
    case 1: return L(110249, {name, enemy.level});
    case 2: return L(110250, {name, enemy.level, value});
    case 3: return L(110251, {value, name, enemy.level});
    default: return std::nullopt;
    }
}

} // namespace

std::string title(const MailRecord& mail) {
    return mail.code == freeLetter ? mail.mailTitle : SQL::getMail(mail.code)["title"].toText(L(110633));
}

std::string headline(const MailRecord& mail) {
    if (!isAnnouncement(mail.code)) return {};
    const std::string text = announcementPart(mail, 1);
    return mail.code == guildMail ? PlayerText::shortened(PlayerText::line(text), headlineUnits) : text;
}

std::string body(MailRecord& mail) {
    if (mail.code == offerEnded && !nextOfferLevel(SQL::getOneTime(Value(mail.loseInfo)))) mail.code = lastOfferEnded;
    const Row row = SQL::getMail(mail.code);
    if (!row) return L(18003);
    if (mail.code == freeLetter) return Codec::urlDecode(mail.loseInfo);
    if (isAnnouncement(mail.code)) {
        const std::string text = announcementPart(mail, Codec::urlDecode(mail.loseInfo).starts_with('2') ? 1 : 2);
        // A guild's officer wrote it: it reads as it was typed, to a bounded length.
        return mail.code == guildMail ? Markup::literal(PlayerText::shortened(text)) : text;
    }
    if (mail.code == besiegeReport) return besiegeBody(mail).value_or(row["desc"].toText());
    // An empty value keeps its place, so that the next one does not land in its placeholder.
    std::vector<Value> arguments;
    for (const std::string& argument : argumentsOf(mail)) arguments.emplace_back(argument);
    return L(row["desc"].toText(), arguments);
}

} // namespace sortie::MailText
