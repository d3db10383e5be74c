/*
 * Turns a refusal from the server into what the player sees. Control enters at
 * handleErrorFeedback, which runs the RefusalHook and then offers the code to handleShortage,
 * handleAccount and handleMode in that order. The first of them to return true ends the handling.
 * A code that none of them takes ends any auto-fight and shows the tip for its number. BagData is
 * the game state written here directly, and it is updated before the matching notice is pushed.
 */
#include "app/controller/ErrorController.h"

#include "app/controller/BagController.h"
#include "app/controller/RaiderController.h"
#include "app/controller/SpyActionController.h"
#include "app/controller/UnionController.h"
#include "app/controller/WarController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "app/network/Reports.h"
#include "app/sdk/AppData.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <ranges>

namespace sortie::ErrorController {
namespace {

constexpr Int ROLE_CREATION_MILESTONE = 1100;
constexpr int EMPTY_REPLY_LOG_LINES = 10;

const RefusalHandler handler{handleErrorFeedback};

void showTip(const Value& content) {
    Message::show(BagController::getTipsByErrorid(content["feedback"].optInt()));
}

// The notice goes out before the tip. Without data for the listeners the payload is an empty
// Value.
void noticeAndTip(std::string_view notice, const Value& content, const Value& payload = {}) {
    Global::UIPushNotice(notice, payload);
    showTip(content);
}

// A refusal without `autoFight` passes through untouched, so callers need not check for the field
// themselves.
void endAutoFight(const Value& content) {
    if (!content.has("autoFight")) return;
    AutoFightEndHook::run(content["autoFight"]);
    Global::UIPushNotice(Notice::AUTO_FIGHT_END);
}

void reportEmptyReply() {
    Message::show(L(100470));
    for (int line = 0; line < EMPTY_REPLY_LOG_LINES; ++line)
        Log::info("reply without content, uid = {}", PlayerData.uid);
}

/// The guild hall closes, and with it every screen that was opened over it: they all show a guild that the player is no
/// longer in.
void closeGuildHall() {
    // The names from "Union" to the top are copied out and closed in reverse, so the newest screen
    // goes first and the hall last. With a stack of A, Union, B, C the order is C, B, Union, and A
    // stays open. If the hall is not open, nothing is closed.
    const std::vector<std::string> names = Dialogs::stackedNames();
    const auto hall = std::ranges::find(names, "Union");
    if (hall == names.end()) return;
    const std::vector<std::string> closing(hall, names.end());
    for (const std::string& name : closing | std::views::reverse) Dialogs::closeDialog(name);
}

// The local guide stops before the server is told which step the player now stands on.
void skipGuideTo(Int step) {
    GuideManager::stop();
    Requests::send("Role_Guide", {{"guideId", step}});
}

void offerOil(const Value& content) {
    endAutoFight(content);
    WarController::showSpecialErrorTips(ErrorCode::WAR_LACK_OIL);
}

void offerGold() {
    Dialogs::showMultiDialog("DropGuide", {.param = {{"code", ATTR_CODE::GOLD}}});
}

// The recharge screen opens only from the yes callback. Auto-fight has ended by then, whatever the
// player answers.
void offerDiamonds(const Value& content) {
    endAutoFight(content);
    Alerts::showAlert(
        {.alertType = AlertType::TWO, .alertTitle = L(29032), .alertContent = L(10025), .yesCallback = [] {
             Dialogs::showDialog("Recharge");
         }});
}

// The name arrives URL-encoded and is decoded for the dialog. The other fields are handed over as
// they came.
void openRoleCreation(const Value& content) {
    G_SDK_REPORT(ROLE_CREATION_MILESTONE);
    Dialogs::showDialog("ChoosePerson", {.param = {{"sid", content["sid"]},
                                                   {"name", Codec::urlDecode(content["name"].toText())},
                                                   {"camp", content["camp"]},
                                                   {"sex", content["sex"]}}});
}

// The guide only ever moves forward. With a mandatory step of 12, a player at 9 is sent to 12,
// while one at 12 or beyond is left alone.
void endMandatoryGuide() {
    if (const Int step = GuideManager::getMandatoryGuideStep(); PlayerData.guideId < step) skipGuideTo(step);
}

void endSession() {
    Message::show(L(91004));
    Alerts::showAlert(
        {.alertTitle = L(110414), .alertContent = L(110415), .yesCallback = [] { Dialogs::showLogin(); }});
}

// The tool leaves the bag before the notice is pushed, so listeners already find it gone. Without
// `deleteToolId` nothing is erased or shown, yet the code still counts as handled.
void dropExpiredTool(const Value& content) {
    const auto id = content["deleteToolId"].optInt();
    if (!id) return;
    BagData.tools.erase(*id);
    noticeAndTip(Notice::PLANE_LOTTERY_LIMIT_TOOL_NOT_ENOUGH, content);
}

// The fragments are replaced as a whole, not merged, and only when the refusal carries a
// container. The notice is pushed in either case.
void resyncFragments(const Value& content) {
    if (content["equipFragments"].isContainer()) BagData.fragments = readBagItems(content["equipFragments"]);
    Global::UIPushNotice(Notice::RAIDER_COMPOSE_LACK_FRAGMENT);
}

/// Refusals for want of something, which open the screen that can supply it. False for any other code.
bool handleShortage(Int code, const Value& content) {
    switch (code) {
    case ErrorCode::ROB_LACK_ENERGY: RaiderController::showSpecialErrorTips(code); break;
    case ErrorCode::WAR_LACK_OIL: offerOil(content); break;
    case ErrorCode::LACK_DIAMOND: offerDiamonds(content); break;
    case ErrorCode::LACK_GOLD: offerGold(); break;
    // The rune screen learns of the failed draw first, then the player gets the same dialog as for
    // LACK_GOLD.
    case ErrorCode::RUNE_LACK_GOLD:
        Global::UIPushNotice(Notice::RUNE_DRAW_FAILD, content);
        offerGold();
        break;
    case ErrorCode::LACK_EQUIP_FRAGMENT: resyncFragments(content); break;
    case ErrorCode::TOOL_EXPIRED: dropExpiredTool(content); break;
    default: return false;
    }
    return true;
}

/// Refusals that concern the account or its tutorial. False for any other code.
bool handleAccount(Int code, const Value& content) {
    switch (code) {
    case ErrorCode::NO_ROLE: openRoleCreation(content); break;
    // An existing role is treated like a successful registration: the creation dialog closes and
    // the success notice is pushed.
    case ErrorCode::ROLE_EXISTS:
        Dialogs::closeDialog("ChoosePerson");
        Global::UIPushNotice(Notice::USER_REGISTER_SUCCESS);
        break;
    case ErrorCode::SESSION_REPLACED: endSession(); break;
    case ErrorCode::WRONG_SERVER: Message::show(L(110416, {AppData.gameUid, content["sid"]})); break;
    case ErrorCode::GUIDE_OUT_OF_ORDER: endMandatoryGuide(); break;
    default: return false;
    }
    return true;
}

/// Refusals of the guild and the game modes. False for any other code.
bool handleMode(Int code, const Value& content) {
    switch (code) {
    case ErrorCode::NEW_WEEK_BEGAN: SpyActionController::showSpecialErrorTips(code); break;
    case ErrorCode::GUILD_ASK_FOR_SAME_CD_TIME:
    case ErrorCode::GUILD_ASK_FOR_DIFF_CD_TIME:
    case ErrorCode::GUILD_CREATE_CD_TIME: UnionController::showSpecialErrorTips(code, content); break;
    // The hall and the screens over it are closed before the seam runs, so that this closing
    // cannot hit a screen that the seam puts up.
    case ErrorCode::NOT_IN_GUILD:
        closeGuildHall();
        Seams::btnUnion();
        break;
    // The battle engine is disposed of before the tip is shown.
    case ErrorCode::ACTIVITY_NOT_REACH_TIME:
        Seams::disposeBattleEngine();
        showTip(content);
        break;
    case ErrorCode::COMPETESTAGE_HAS_OCCUPIED:
        noticeAndTip(Notice::COMPETESTAGE_HAS_OCCUPIED, content, {{"curInfo", content["curInfo"]}});
        break;
    case ErrorCode::COMPETESTAGE_HAS_CHANGED: noticeAndTip(Notice::COMPETESTAGE_HAS_CHANGED, content); break;
    case ErrorCode::COMPETESTAGE_OVER_FIGHT_TIME: noticeAndTip(Notice::COMPETESTAGE_OVER_FIGHT_TIME, content); break;
    default:
        // FIRST is the upper bound and LAST the lower one, both included. If they were -10 and
        // -12, then -11 would be taken here and -13 would return false.
        if (code > ErrorCode::MILITARY_BASE_STALE_FIRST || code < ErrorCode::MILITARY_BASE_STALE_LAST) return false;
        noticeAndTip(UIEvent::EVENT_MILITARY_BASE_ITEM_DATA_CHANGE, content);
    }
    return true;
}

} // namespace

void handleErrorFeedback(const Value& content) {
    // Absent content has no code to read, so this test comes first, and neither the hook nor the
    // handlers run.
    if (content.isAbsent()) return reportEmptyReply();
    const Int code = content["feedback"].toInt();
    // The hook runs before the handlers, so the screens and listeners that they wake find state
    // that the features have already repaired.
    RefusalHook::run(code, content);
    // The `||` stops at the first handler that returns true, so a code is handled by one group at
    // most.
    if (handleShortage(code, content) || handleAccount(code, content) || handleMode(code, content)) return;
    // Reached only by codes without a handler. A handled code ends auto-fight only where its own
    // branch does so, as for oil and diamonds.
    endAutoFight(content);
    showTip(content);
}

} // namespace sortie::ErrorController
