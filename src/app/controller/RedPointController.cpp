/*
 * Sorts a push by its type and sets one flag in the data of the feature concerned. Only a mail
 * carries more: its totals go through PlayerController, so the clamping and notices there apply to
 * them as well.
 */
#include "app/controller/RedPointController.h"

#include "app/controller/PlayerController.h"
#include "app/data/FriendsData.h"
#include "app/data/MailData.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/manager/core/RedPoint.h"
#include "engine/core/Json.h"

namespace sortie::RedPointController {
namespace {

/// What a mail reports, a robbery for one, may already have changed the player's totals.
void applyTotals(const Value& totals) {
    // A missing total leaves the player's value alone, whereas a total of 0 is stored.
    if (const auto gold = totals["gold"].optInt()) PlayerController::updateGold(*gold);
    if (const auto force = totals["force"].optInt()) PlayerController::updateForce(*force);
    if (totals.has("updateAttrs")) PlayerController::updateAttrs(totals["updateAttrs"]);
}

} // namespace

void RecvHandleCallback(const Value& record) {
    switch (record["type"].toInt()) {
    case RedPoint::SCOKET_MAIL:
        MailData.MAIL_HAS_NEW_MESSAGE = true;
        // The totals arrive as JSON text inside the record and must be decoded before their keys
        // can be read.
        applyTotals(Json::decode(record["param"].text()));
        break;
    case RedPoint::SCOKET_UNION: UnionData.UNION_HAS_NEW_MESSAGE = true; break;
    case RedPoint::SCOKET_FRIEND: FriendsData.FRIENDS_HAS_NEW_MESSAGE = true; break;
    case RedPoint::SOCKET_WORSHIP: PlayerData.IS_WORHIP = true; break;
    default: break;
    }
}

} // namespace sortie::RedPointController
