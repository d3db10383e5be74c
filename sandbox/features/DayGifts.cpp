/*
 * Hands out a one-time gift for a day counted from the role's first load. The gates on level and
 * time come before the claim is counted, and the reply carries the updated counts back.
 */
#include "app/controller/ActivityController.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

// The gifts of a role's second, fourth and eighth day: a plane to choose, or a piece of equipment.
namespace sortie::sandbox {
namespace {

constexpr Int notReadyToClaim = -2031;
constexpr Int unlockRow = 45;

void claim(Call& call) {
    const Int day = call["day"].toInt();
    const Row gift = SQL::getNthDayReward(day);
    call.require(bool(gift));
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(unlockRow)["lv"].toInt(), levelTooLow);
    const Int unlocksAt = ActivityController::getStartOfXthDay(call.player["firstLoadTime"].toInt(), day);
    call.require(call.now >= unlocksAt, notReadyToClaim);
    // The count goes up first and is then tested, so a second claim of the same day yields 2 and
    // is refused.
    call.require(call.player.edit("isGetNthDayReward").add(day, 1) == 1, alreadyClaimed);

    const Goods reward = Goods::parseList(gift["reward"]).front();
    const Row bag = SQL::getGiftBag(reward.code);
    const std::vector<Goods> choices = Goods::parseList(bag["selectedDrops"]);
    // A reward without selectable drops is granted as it is. Otherwise the request's index picks
    // one: with three choices, 0 to 2 pass.
    if (choices.empty()) {
        grant(call, reward);
    } else {
        const Int index = call["index"].toInt();
        call.require(index >= 0 && index < std::ssize(choices));
        grant(call, choices[index]);
    }
    call.reply.set("isGetNthDayReward", call.player["isGetNthDayReward"]);
}

const Feature feature{"DayGifts", {{"Activity_NthDayReward", claim}}};

} // namespace
} // namespace sortie::sandbox
