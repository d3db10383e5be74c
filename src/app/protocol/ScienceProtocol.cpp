/*
 * Stores the science that an upgrade returns, takes the cost out of the current bag and passes the
 * content on.
 */
#include "app/controller/BagController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

Value UpgradeCallback(const Reply& reply) {
    const Value& content = reply.content;
    ScienceData.science = content["science"];
    // Unless all three cost fields are there, nothing is consumed.
    if (content.has("costId") && content.has("costNum") && content.has("costType"))
        BagController::consumeAnItemOfCurrentBag(content["costId"].toInt(), content["costNum"].toInt(),
                                                 content["costType"]);
    // The reply is const, so the list is added to a copy, which keeps `planes` too.
    return Value(content).set("updatePlaneList", content["planes"]);
}

const MessageModule ScienceProtocol{"Science", {{.method = "Upgrade", .reply = UpgradeCallback}}};

} // namespace
} // namespace sortie
