/*
 * Keeps the spy action's local state in step with the server. Six of the eight messages give their
 * content to the same function, getInfoData, so a change there affects them all. Store and Sweep
 * carry other fields and have callbacks of their own.
 */
#include "app/controller/SpyActionController.h"
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

using SpyActionController::getInfoData;

void StoreCallback(const Value& content) {
    // The coins held are the fallback, so a reply without the field leaves them as they are.
    SpyActionData.spyActionCoin = content["spyActionCoin"].toInt(SpyActionData.spyActionCoin);
}

void SweepCallback(const Value& content) {
    // A sweep nests the action's data under `spyAction`, while getInfoData gets the whole content.
    // `curDiamond` is a balance and replaces the diamonds held instead of being added.
    SpyActionController::getSpyActionData(content["spyAction"]);
    PlayerData.diamond = content["curDiamond"].toInt(PlayerData.diamond);
}

const MessageModule SpyActionProtocol{"SpyAction",
                                      {
                                          {.method = "GetInfo", .reply = onSuccess(getInfoData), .onlyReads = true},
                                          {.method = "Start", .reply = onSuccess(getInfoData)},
                                          {.method = "Reset", .reply = onSuccess(getInfoData)},
                                          {.method = "Choose", .reply = onSuccess(getInfoData)},
                                          {.method = "Guess", .reply = onSuccess(getInfoData)},
                                          {.method = "Fight", .reply = onSuccess(getInfoData)},
                                          {.method = "Store", .reply = onSuccess(StoreCallback)},
                                          {.method = "Sweep", .reply = onSuccess(SweepCallback)},
                                      }};

} // namespace
} // namespace sortie
