/*
 * A claim finds its entry in MEAL_WINDOWS, by the clock or by number, refuses it if its field in
 * the activity's state is already set, then charges diamonds for a missed window and gives the
 * oil.
 */
#include "app/controller/BuyOilController.h"
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

#include <algorithm>

// Free oil at meal times: the window that is open now, or a missed one made up for diamonds.
namespace sortie::sandbox {
namespace {

using BuyOilController::MEAL_WINDOWS;
using BuyOilController::MealWindow;

void takeOil(Call& call) {
    const Activity& act = requestedActivity(call, "OilAct");
    const Value& oil = act.detail[ATTR_CODE::OIL];
    const int hour = Time::local(call.now).hour;
    const Int madeUp = call["overtimeIndex"].toInt();
    // The closing hour is outside the window: with opensAt 12 and closesAt 14, hours 12 and 13
    // match and 14 does not. An overtimeIndex other than 0 picks by number, whatever the hour.
    const auto window = std::ranges::find_if(MEAL_WINDOWS, [&](const MealWindow& meal) {
        return madeUp == 0 ? meal.opensAt <= hour && hour < meal.closesAt : meal.number == madeUp;
    });
    call.require(window != std::end(MEAL_WINDOWS), ErrorCode::ACTIVITY_NOT_REACH_TIME);
    // A window can be made up only once it has closed, so nobody pays for one that is still open
    // or yet to come.
    call.require(madeUp == 0 || hour >= window->closesAt, ErrorCode::ACTIVITY_NOT_REACH_TIME);
    Value& state = stateIn(call, act);
    call.require(state[window->field].toInt() == 0, alreadyClaimed);
    state.set(window->field, 1);
    call.player.set(window->field, 1);
    if (madeUp != 0) spendCurrency(call, ATTR_CODE::DIAMOND, oil["overtimeCost"].toInt());
    give(call, {ATTR_CODE::OIL, oil["type"].toInt(), oil["num"].toInt()});
    call.reply.merge(
        {{"sendOilFirstTime", state["sendOilFirstTime"]}, {"sendOilSecondTime", state["sendOilSecondTime"]}});
}

const Feature feature{"FreeOil", {{"BuyQuick_GetOil", takeOil}}};

} // namespace
} // namespace sortie::sandbox
