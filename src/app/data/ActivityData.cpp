/*
 * Turns the server's activity, offer and fund records into typed state, and registers that state
 * by name. The two from functions build single records and leave ActivityData alone; the caller
 * stores them. Offers, fund content and discount limits are written straight into their globals.
 */
#include "app/data/ActivityData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

ActivityState ActivityData;
DiscountState DiscountData;
FundState FundData;

ActNode ActNode::from(const Value& record) {
    ActNode node{.serverClass = record["class"].toText(),
                 .parentId = record["parentId"].toInt(),
                 .children = {},
                 .timePair = {record["timePair"]["beginTime"].toInt(), record["timePair"]["endTime"].toInt()},
                 .actData = record["actData"]};
    // The children arrive keyed by id, and the key is turned into a number so that it can be
    // looked up in actInfo.
    for (const auto& [id, serverClass] : record["children"].entries()) node.children[id.toInt()] = serverClass.toText();
    return node;
}

ActShow ActShow::from(Int id, const Value& record) {
    return {.id = id,
            .name = Codec::urlDecode(record["name"].toText()),
            .icon = record["icon"].toText(),
            .classification = record["classification"].toInt(),
            .clientClass = record["clientClass"].toText(),
            .alias = record["alias"].toText(),
            .sort = record["sort"].toDouble(),
            .layout = record["layout"].toText(),
            .des = record["des"].toText(),
            .btnDes = record["btnDes"].toText(),
            .imgBg = record["imgBg"].toText(),
            .titlePic = record["titlePic"].toText(),
            .skipId = record["skipId"],
            .description = record["description"].toText()};
}

void ActivityState::readOneTimeGifts(const Value& offers) {
    // Emptied first, since the loop adds or overwrites but removes nothing: an offer that the new
    // reply leaves out would otherwise stay.
    oneTimeGiftActivate.clear();
    for (const auto& [id, offer] : offers.entries())
        oneTimeGiftActivate[id.toInt()] = {offer["state"].toInt(), offer["deadline"].toInt()};
}

void FundState::read(const Value& content) {
    // The present count is the default, so a reply without boughtTimes keeps it instead of setting
    // it to 0.
    boughtTimes = content["boughtTimes"].toInt(boughtTimes);
}

namespace {

// These objects refer to the states above and must stay below them, because globals of one source
// file are initialised in the order of their definition.
const StateEntry activityEntry{"ActivityData", ActivityData};
const StateEntry discountEntry{"DiscountData", DiscountData};
const StateEntry fundEntry{"FundData", FundData};
const CurrencyHolder techCards{"techCard", ActivityData.techCard};

void mapDiscounts(const LoginReply& login) {
    // There is no isRefresh test here, so a refresh replaces the limits just as a login does.
    DiscountData.discountActLimits = login.player["discountActLimits"];
}
const LoginStep step{LoginOrder::discounts, mapDiscounts};

} // namespace
} // namespace sortie
