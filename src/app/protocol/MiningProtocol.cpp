/*
 * Stores fight records and the fighter list from Mining replies in MiningData. GetInfo and Fight
 * share one store function, and GetInfo also has a handler in MiningController.
 */
#include "app/controller/MiningController.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

// Replaces the records as a whole, so they are those of the latest GetInfo or Fight reply stored.
void storeFightRecords(const Value& content) {
    MiningData.miningFightRecords = content["miningFightRecords"];
}

void storeFighters(const Value& content) {
    MiningData.fighterList = content["fighterList"];
}

const MessageModule MiningProtocol{
    "Mining",
    {
        {.method = "GetInfo",
         .request = onlyFields({}),
         .reply = onSuccess(storeFightRecords),
         .handler = MiningController::GetInfoCallback,
         .onlyReads = true},
        {.method = "Get"},
        {.method = "Unlock"},
        {.method = "Upgrate"},
        {.method = "GetDoubleReward"},
        {.method = "Fight", .reply = onSuccess(storeFightRecords)},
        {.method = "GetFList", .request = onlyFields({}), .reply = onSuccess(storeFighters), .onlyReads = true},
    }};

} // namespace
} // namespace sortie
