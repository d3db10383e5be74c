#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// The red-plane pack of a draw-plane event, sold twice at its event price: the draw screen offers it while it has
// been bought at most once.
namespace sortie::sandbox {
namespace {

constexpr Int mostPurchases = 2;

void buyPack(Call& call) {
    const std::vector<const Activity*> events = runningActivities(call, "DrawPlaneAct");
    call.require(!events.empty(), ErrorCode::ACTIVITY_NOT_REACH_TIME);
    const Activity& event = *events.front();
    call.require(stateIn(call, event).add("buyTimes", 1) <= mostPurchases, noPurchasesLeft);
    spendCurrency(call, ATTR_CODE::DIAMOND, event.extend["now"].toInt());
    grant(call, Goods::from(event.extend["item"].toText() + ",1"));
}

const Feature feature{"RedPlanePack", {{"Activity_ActRedPlane", buyPack}}};

} // namespace
} // namespace sortie::sandbox
