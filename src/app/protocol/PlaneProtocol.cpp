/*
 * Handles replies about planes and UAVs, along with plane fields that are registered apart from
 * any one method. Growth methods reset their buttons on reply and on refusal, and recycling and
 * placement store the war teams. Plane records go to PlaneController, either through the common
 * fields or through the delivery hook that the recharge code runs.
 */
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/UnionData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"
#include "app/protocol/RechargeProtocol.h"

// The growth, placement and recycling of planes and UAVs.
namespace sortie {
namespace {

void storeWarTeams(const Value& content) {
    UnionData.warTeamList = content["warTeamList"];
}

/// The growth buttons wait for an answer, whatever it is.
void resetButtons() {
    Global::UIPushNotice(Notice::PLANE_RESET_BUTTON_STATE);
}

// Passes the content on untouched. The table pairs it with resetButtons as the refused callback,
// so both outcomes release the buttons.
Value resetButtonsOnReply(const Reply& reply) {
    resetButtons();
    return reply.content;
}

// Retire and Reborn replies bring books as well as war teams, so the runes are rebuilt here;
// placement replies need the second step alone.
void storeRecycling(const Value& content) {
    RuneController::rebuild(content["books"]);
    storeWarTeams(content);
}

Value FlushCallback(const Reply& reply) {
    Value result = reply.content;
    // Gathers four flat fields into one record, so a flushHp of 30 can also be read as hp 30
    // inside flush. The work is done on a local Value, since the reply is const.
    return result.set("flush", {{"hp", result["flushHp"]},
                                {"attack", result["flushAttack"]},
                                {"physicalDefense", result["flushPhysicalDefense"]},
                                {"magicDefense", result["flushMagicDefense"]}});
}

const MessageModule PlaneProtocol{"Plane",
                                  {
                                      {.method = "Upgrade", .reply = resetButtonsOnReply, .refused = resetButtons},
                                      {.method = "UpgradeTop", .reply = resetButtonsOnReply, .refused = resetButtons},
                                      {.method = "Reform", .reply = resetButtonsOnReply, .refused = resetButtons},
                                      {.method = "Retire", .reply = onSuccess(storeRecycling)},
                                      {.method = "Reborn", .reply = onSuccess(storeRecycling)},
                                      {.method = "Place", .reply = onSuccess(storeWarTeams)},
                                      {.method = "OffPlace", .reply = onSuccess(storeWarTeams)},
                                      {.method = "SetMainPlane"},
                                      {.method = "Research", .request = onlyFields({"planeId", "num"})},
                                      {.method = "RisingPutOnTool"},
                                      {.method = "RisingPutOnAllTools"},
                                      {.method = "Rising"},
                                      {.method = "RisingItemComponent"},
                                      {.method = "Flush", .reply = FlushCallback},
                                      {.method = "FlushConfirm"},
                                      {.method = "FragmentDecompose"},
                                      {.method = "UAVHelperPlace"},
                                      {.method = "UAVHelperOffPlace"},
                                      {.method = "UAVResearch"},
                                      {.method = "UAVResearchTop"},
                                      {.method = "UAVUpgradeGrade"},
                                      {.method = "UAVReform", .reply = resetButtonsOnReply, .refused = resetButtons},
                                      {.method = "UAVDecompose"},
                                  }};

void updatePlanes(const Value& records) {
    for (const Value& record : records) PlaneController::updatePlaneInfo(record);
    // Called once after the loop, so it runs when every record has been applied, and also when the
    // list is empty.
    PlaneController::getPlaneHangerFighter();
}

// A single updatePlane record is wrapped in a list of one, so it takes the same path as
// updatePlaneList, including the closing call.
const CommonField planeFields[] = {
    {"planeList", PlaneController::updatePlaneOfCurrent},
    {"retirePlaneIds", PlaneController::deletePlanesById},
    {"updatePlaneList", updatePlanes},
    {"updatePlane", [](const Value& record) { updatePlanes(Value::list({record})); }},
};

void deliverPlanes(const Value& delivery) {
    // A delivery without a planes container changes nothing.
    if (delivery["planes"].isContainer()) PlaneController::initPlaneDataPlanes(delivery["planes"]);
}
// Ties deliverPlanes to the planes step, which creditPlanes runs during a recharge, so that code
// needs no include of PlaneController.
const DeliveryHook delivery{DeliveryStep::planes, deliverPlanes};

} // namespace
} // namespace sortie
