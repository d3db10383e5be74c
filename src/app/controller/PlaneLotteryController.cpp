/*
 * Decides when a junior plane draw is free and which planes a pool's preview lists. The wait is
 * worked out anew at each call from the last free draw in PlaneLotteryData and the server time in
 * PlayerData, so no countdown is stored. A tick hook has the dots checked again when the wait runs
 * out.
 */
#include "app/controller/PlaneLotteryController.h"

#include "app/controller/UserController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "engine/core/Time.h"

namespace sortie::PlaneLotteryController {
namespace {

Rows planesOfGrades(Int lowest, Int highest) {
    Rows rows;
    for (const Row row : SQL::getPlane()) {
        if (const Int grade = row["grade"].toInt(); grade >= lowest && grade <= highest) rows.push_back(row);
    }
    return rows;
}

/// The dots of the draw tab and the hub light on the tick that ends the wait for the next free draw, not only with
/// the next reply.
void lightWhenFreeDrawReady() {
    const Int last = PlaneLotteryData.lastFreeJuniorDrawTime, now = PlayerData.KAV_SERVER_TIME;
    const Int readyAt = last + PlaneLotteryState::TIME_INTERVAL_JUNIOR * Time::msPerSecond;
    // The window is one second wide and open at its older end, so of ticks a second apart just one
    // falls in it.
    if (last != 0 && PlaneLotteryData.leftFreeJuniorDrawTimes > 0 && readyAt <= now &&
        readyAt > now - Time::msPerSecond)
        Dialogs::checkUIRedPoint();
}
const UserTickHook freeDrawReady{lightWhenFreeDrawReady};

} // namespace

bool checkCityProductHint() {
    return checkNormalHint() || checkUpStagetHint();
}

bool checkNormalHint() {
    return PlaneLotteryData.leftFreeJuniorDrawTimes > 0 && getFreeJuniorWait() == 0;
}

bool checkUpStagetHint() {
    return false;
}

Int getFreeJuniorWait() {
    const Int last = PlaneLotteryData.lastFreeJuniorDrawTime;
    const Int left = last + PlaneLotteryState::TIME_INTERVAL_JUNIOR * Time::msPerSecond - PlayerData.KAV_SERVER_TIME;
    // Rounded up to whole seconds, so that 0 means the wait is really over: 1 ms left gives 1, and
    // 1500 ms give 2.
    return last == 0 || left <= 0 ? 0 : (left + Time::msPerSecond - 1) / Time::msPerSecond;
}

Rows getRecordFromTempByGrade(Int pool, bool withRedPlanes) {
    if (pool == PlaneLotteryState::JUNIOR_POOL) return planesOfGrades(ITEM_QUALITY::GREEN, ITEM_QUALITY::PURPLE);
    // The junior pool has returned by now, so the flag has no effect on it.
    if (withRedPlanes) return planesOfGrades(ITEM_QUALITY::BLUE, ITEM_QUALITY::RED);
    if (pool == PlaneLotteryState::SENIOR_POOL) return planesOfGrades(ITEM_QUALITY::BLUE, ITEM_QUALITY::ORANGE);
    return {};
}

} // namespace sortie::PlaneLotteryController
