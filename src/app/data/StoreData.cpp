#include "app/data/StoreData.h"

#include "app/data/Codes.h"
#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

StoreState StoreData;

namespace {

const StateEntry entry{"StoreData", StoreData};

void mapStore(const LoginReply& login) {
    StoreData.storeBuyTimes = login.player["storeBuyTimes"];
    // The refresh that brings a new week brings the week's gifts back.
    StoreData.weekGiftBuy = login.player["weekGiftBuy"];
    if (login.isRefresh) return;
    StoreData.vipGiftBuy = login.player["vipGiftBuy"].toInts();
}
const LoginStep step{LoginOrder::store, mapStore};

} // namespace
} // namespace sortie
