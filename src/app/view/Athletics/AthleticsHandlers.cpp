/*
 * Takes the player from a tap or a named go-to target to the screen of a mode. Each entry point
 * asks its unlock gate first, some then check the opening hours, and a refusal ends the call
 * before any request is sent. Most modes fetch their data and open the screen from the reply,
 * through helpers that also advance the tutorial.
 */
#include "app/data/Codes.h"
#include "app/data/MunitionData.h"
#include "app/data/ServerCalendar.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Athletics/Athletics.h"
#include "app/view/DropGuide/GoToTargets.h"

namespace sortie::Athletics {
namespace {

constexpr std::string_view refusalSound = "screenTip";

// Adds the refusal sound to a gate. The handlers that call their gate directly pass the same true
// but play no sound here.
bool passesAloud(Unlock::Gate isUnlocked) {
    if (isUnlocked(true)) return true;
    Music::playEffect(refusalSound);
    return false;
}

// A refusal has already been sounded and explained when this returns false, so the caller only has
// to stop.
bool isOpenNow(Int opensAt, Int closesAt) {
    if (ServerCalendar::isBetweenHours(opensAt, closesAt)) return true;
    Music::playEffect(refusalSound);
    Message::show(L(15013, {opensAt, closesAt}));
    return false;
}

void openAsStep(std::string_view screen, const Value& param = {}) {
    GuideManager::countOn("Athletics");
    Dialogs::showDialog(screen, {.param = param});
}

// The tutorial count and the opening both wait for the reply. The callback copies the parameter
// but holds only a view of the screen name, so the name must outlive the request, as a string
// literal does.
void fetchAndOpenAsStep(std::string_view message, std::string_view screen, const Value& param = {}) {
    Requests::send(message, Value::map(), [screen, param] { openAsStep(screen, param); });
}

// Lets other screens reach these handlers by name. Only btnRaider uses the parameter; the wrappers
// of the others drop it.
const GoToEntry goTos[] = {
    {"Athletics:btnPVP", [](const Value&) { btnPVP(); }},
    {"Athletics:btnRaider", btnRaider},
    {"Athletics:btnCompeteStage", [](const Value&) { btnCompeteStage(); }},
    {"Athletics:btnMunition", [](const Value&) { btnMunition(); }},
    {"Athletics:btnResourcePoint", [](const Value&) { btnResourcePoint(); }},
    {"Athletics:btnOilField", [](const Value&) { btnOilField(); }},
    {"Athletics:btnResourceWar", [](const Value&) { btnResourceWar(); }},
    {"Athletics:btnWorldBoss", [](const Value&) { btnWorldBoss(); }},
    {"Athletics:btnMilitaryBaseMain", [](const Value&) { btnMilitaryBaseMain(); }},
    {"Athletics:btnSpyAction", [](const Value&) { btnSpyAction(); }},
    {"Athletics:btnBesiege", [](const Value&) { btnBesiege(); }},
    {"Athletics:btnExpedition", [](const Value&) { btnExpedition(); }},
    {"Athletics:btnBattlefield", [](const Value&) { btnBattlefield(); }},
};

} // namespace

void btnPVP() {
    if (passesAloud(Unlock::isPVP)) fetchAndOpenAsStep("Arena_GetInfo", "PVP");
}

void btnRaider(const Value& param) {
    if (passesAloud(Unlock::isRaider)) fetchAndOpenAsStep("Equip_GetEquipments", "Raider", param);
}

void btnCompeteStage() {
    if (passesAloud(Unlock::isCompeteStageGuess)) fetchAndOpenAsStep("CompeteStage_Info", "CompeteStage");
}

void btnMunition() {
    // The hours are checked only once the mode is unlocked, so a locked mode gives one refusal,
    // not two.
    if (!passesAloud(Unlock::isMunition) || !isOpenNow(START_TIME::MUNITION, ENDED_TIME::MUNITION)) return;
    // Without a camp there is nothing to fetch yet: the choice of camp opens at once.
    if (MunitionData.munitionCamp == 0) return openAsStep("MunitionChooseCamp");
    // The screen is given only myRank out of the reply, and this path opens it without a tutorial
    // count.
    Requests::send("Munition_GetInfo", Value::map(), [](const Value& result) {
        Dialogs::showDialog("Munition", {.param = {{"myRank", result["myRank"]}}});
    });
}

void btnResourcePoint() {
    if (Unlock::isResourcePoint(true)) fetchAndOpenAsStep("ResourcePoint_GetAllInfo", "ResourcePoint");
}

void btnOilField() {
    if (passesAloud(Unlock::isOilField)) openAsStep("oilfieldNew");
}

void btnResourceWar() {
    if (passesAloud(Unlock::isResourceWar)) openAsStep("ResourceWar");
}

void btnWorldBoss() {
    if (!passesAloud(Unlock::isWorldBoss)) return;
    // The lesson must not wait for the opening hours.
    GuideManager::count();
    // The step was counted above, so the dialog is opened directly; openAsStep would count again.
    if (isOpenNow(START_TIME::WORLD_BOSS, ENDED_TIME::WORLD_BOSS))
        Requests::send("WorldBoss_GetInfo", Value::map(), [] { Dialogs::showDialog("WorldBoss"); });
}

void btnMilitaryBaseMain() {
    if (!Unlock::isMilitaryBase(true)) return;
    // The second request is sent only when the first is answered, and the screen opens after the
    // second reply.
    Requests::send("MilitaryBase_Welcome", Value::map(),
                   [] { fetchAndOpenAsStep("MilitaryBase_FriendInfo", "MilitaryBaseMain"); });
}

void btnSpyAction() {
    if (Unlock::isSpyAction(true) && isOpenNow(START_TIME::SPYACTION, ENDED_TIME::SPYACTION))
        fetchAndOpenAsStep("SpyAction_GetInfo", "SpyAction");
}

void btnBesiege() {
    if (Unlock::isBesiege(true)) fetchAndOpenAsStep("Besiege_GetList", "Besiege");
}

void btnExpedition() {
    if (Unlock::isExpedition(true)) fetchAndOpenAsStep("Expedition_GetInfo", "Expedition");
}

void btnBattlefield() {
    if (Unlock::isBattlefield(true)) fetchAndOpenAsStep("Battlefield_GetInfo", "Battlefield");
}

} // namespace sortie::Athletics
