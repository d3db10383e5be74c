/*
 * Turns a tap on the main city into an open screen. A handler with an unlock gate asks it first
 * and does nothing more when the gate refuses; a handler whose screen needs server data then sends
 * a request and opens the screen from the reply. Small helpers carry the shared endings: hiding
 * the showcase planes, counting the tap for the guide, or fetching before opening. The handlers
 * keep no state of their own and read PlayerData and UnionData at the moment they run.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/ErrorController.h"
#include "app/controller/OneTimeGiftController.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Unlock.h"
#include "app/network/Reports.h"
#include "app/view/MainCity/MainCity.h"

namespace sortie::MainCity {
namespace {

using Dialogs::showDialog;

constexpr Int rechargeReportId = 2;

// Ties the seam to the handler here, so code that knows just Seams can reach btnUnion without this
// view's header.
const SeamEntry guildEntry{Seams::btnUnion, btnUnion};

void openOverSky(std::string_view screen, ScreenOptions options = {}) {
    // The planes go only once showDialog reports success; a screen that did not open must not
    // leave the city with a bare sky.
    if (showDialog(screen, std::move(options))) hidePlanes();
}

void openAsStep(std::string_view screen, ScreenOptions options = {}) {
    // The guide counts the tap on the city before the new screen is shown.
    GuideManager::countOn("MainCity");
    showDialog(screen, std::move(options));
}

void fetchAndOpen(std::string_view message, const Value& content, std::string_view screen) {
    // The callback keeps the string_view, not the characters, so the screen name must outlive the
    // request. The callers here pass string literals, which do.
    Requests::send(message, content, [screen] { showDialog(screen); });
}

void openGuildOrList() {
    // A guildId of 0 means that the player has no guild, and the list to join is fetched instead.
    if (UnionData.guildId != 0)
        fetchAndOpen("Union_GetInfo", {{"guildId", UnionData.guildId}}, "Union");
    else
        fetchAndOpen("Union_GetList", {}, "UnionJoin");
}

} // namespace

// ---- The header and the panels

void btnPlayer() {
    openOverSky("PlayerMain");
}

void btnVipInfo() {
    showDialog("VipInfo");
}

void btnResource() {
    showDialog("Energy");
}

void btnBuyDiamond() {
    G_PIVOTAL_REPORT(rechargeReportId, "充值");
    showDialog("Recharge");
}

void btnWillCome() {
    showDialog("WillCome");
}

void btnOilfieldGuaji() {
    showDialog("OilfieldGuajiInfo");
}

// ---- The resident icons

void btnMail() {
    Requests::send("Mail_Get", Value::map(), [] { openOverSky("Mail"); });
}

void btnFriends() {
    showDialog("Friends");
}

void btnCharts() {
    fetchAndOpen("Charts_Rank1", Value::map(), "Charts");
}

void btnPokedex() {
    showDialog("Pokedex");
}

void btnBeiZhan() {
    showDialog("PlaneHangar");
}

void btnBag() {
    openAsStep("BagMain");
}

void btnMilRank() {
    openAsStep("SoldierRank");
}

void btnDecompose() {
    showDialog("Decompose");
}

void btnShopsLead() {
    // The level itself is enough: if getShopsLeadLv gives 10, a player at 9 gets the message with
    // 10 in it and a player at 10 goes on.
    if (const Int level = Unlock::getShopsLeadLv(); PlayerData.lv < level)
        return void(Message::show(L(110384, {level})));
    openAsStep("ShopsLead");
}

void btnWashGold() {
    if (Unlock::isMining(true)) Requests::send("Mining_GetInfo", Value::map(), [] { openAsStep("Mining"); });
}

void btnUnion() {
    if (!Unlock::isUnion(true)) return;
    // Counted after the gate, so a tap on a locked guild does not move the guide on. With an
    // application pending, openGuildOrList runs in the reply and so picks hall or list by the
    // guildId held at that time.
    GuideManager::count();
    // An application may have been accepted in the meantime.
    if (UnionData.guildId == 0 && !UnionData.askForGuildId.empty())
        Requests::send("Union_GetMyInfo", Value::map(), [] { openGuildOrList(); });
    else
        openGuildOrList();
}

void btnRuneGet() {
    if (Unlock::isPlaneRune(true)) openAsStep("RuneResearch");
}

// ---- The activity icons

void btnMonthCard() {
    if (Unlock::isMonthCard(true)) showDialog("MonthCard");
}

void btnActive() {
    if (Unlock::isActivity(true)) openAsStep("ActivityParent", {.param = ActivityState::ACTIVITY_ROUTINE});
}

void btnlimitTimeAct() {
    if (Unlock::isActivity(true)) showDialog("ActivityParent", {.param = ActivityState::ACTIVITY_LIMIT_TIME});
}

void btnActRank() {
    showDialog("ActivityParent", {.param = ActivityState::ACTIVITY_RANK});
}

void btnFestival() {
    if (Unlock::isActivity(true)) showDialog("ActivityParent", {.param = ActivityState::ACTIVITY_FESTIVAL});
}

void btnActByAlias(std::string_view alias) {
    // The alias leads to an id and the id to a show entry; without an entry nothing opens and no
    // message appears. The entry's classification fills the same param as the ActivityState values
    // above.
    if (const ActShow* show = ActivityController::getActShow(ActivityController::getActIdByAlias(alias)))
        showDialog("ActivityParent", {.param = show->classification, .extparam = alias});
}

void btnLevelReward() {
    GuideManager::count();
    btnActByAlias("LevelReward");
}

void btnOpenServer() {
    btnActByAlias("OpenServer");
}

void btnHalfMonth() {
    btnActByAlias("HalfMonth");
}

void btnFund() {
    btnActByAlias("Fund");
}

void btnGetOil() {
    btnActByAlias("ActOil");
}

void btnActDrawPlane() {
    if (const auto id = ActivityController::getActIdByAlias("DrawPlane")) showDialog("ActDrawPlane", {.param = *id});
}

void btnNewPlayer() {
    showDialog("NewPlayer");
}

void btnFirstRecharge() {
    showDialog("FirstRecharge");
}

void btnWildrage() {
    if (Unlock::isWildrage(true)) showDialog("Wildrage");
}

void btnSevenAct() {
    if (Unlock::isSevenAct(true)) fetchAndOpen("SevenAct_GetInfo", Value::map(), "SevenAct");
}

void btnAttention() {
    showDialog("WeChatFollow");
}

void btnRecommend() {
    openAsStep("ActRecommend");
}

void btnTreasure() {
    showDialog("Treasure");
}

void btnSecondDayReward() {
    GuideManager::count();
    openOverSky("SecondDayReward", {.param = 2});
}

void btnFourthDayReward() {
    openOverSky("FourthDayReward");
}

void btnEighthDayReward() {
    // Day eight shares its screen with day two, and the param, 8 here and 2 there, tells them
    // apart.
    openOverSky("SecondDayReward", {.param = 8});
}

void btnOneTimeGift(Int position) {
    // A position without a gift yields no id, and the tap then does nothing.
    if (const auto id = OneTimeGiftController::getGiftId(position)) showDialog("OneTimeGift", {.param = *id});
}

void openSignIn() {
    openOverSky("ActSign");
}

} // namespace sortie::MainCity
