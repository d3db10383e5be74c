/*
 * Runs the home screen: it fills the header from PlayerData, builds the icons through
 * IconController and keeps both current through notices and timers that tick each second. onEnter
 * builds the icons and starts a due guide before it fits the icons and offers the sign-in, because
 * those steps depend on the guide. Returning to the screen only refits what exists, and leaving it
 * removes the icons, which live in IconController and not in the screen. The tables at the top tie
 * guide keys, notices and layout bindings to icons and handlers. Other code reaches the showcase
 * through city() and the two seams.
 */
#include "app/view/MainCity/MainCity.h"

#include "app/controller/ActivityController.h"
#include "app/controller/ChatController.h"
#include "app/controller/PlayerController.h"
#include "app/controller/RobController.h"
#include "app/data/ActivityData.h"
#include "app/data/GMData.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/view/MainCity/ChatButton.h"
#include "app/view/MainCity/CityShowcase.h"
#include "app/view/MainCity/GameCoins.h"
#include "app/view/MainCity/IconController.h"
#include "app/view/MainCity/MainTaskButton.h"
#include "app/view/MainCity/MarqueePnl.h"
#include "app/view/common/IconCell.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace sortie {
namespace {

using NamePair = std::pair<std::string_view, std::string_view>;

// Left the key of a guide step, right the `btnName` of the icon it points at. A pair whose icon is
// not built is skipped by addGuide.
constexpr NamePair iconByGuideKey[] = {
    {"Btn_secondDayReward", "secondDayBtn"},
    {"Btn_lvGift", "levelGiftBtn"},
    {"Btn_milRank", "milRankBtn"},
    {"Btn_shop", "shopsLeadBtn"},
    {"Btn_mine", "washGoldBtn"},
    {"Btn_rune", "runeBtn"},
    {"Btn_union", "unionBtn"},
    {"Btn_bag", "bagBtn"},
    // The roll call's lesson begins at the events icon, which counts its row.
    {"Btn_dailyAct", "dailyActBtn"},
};

// A notice may stand in several rows: each row registers its own handler, so ONE_TIME_GIFT_REFRESH
// refreshes three icons.
constexpr NamePair iconByNotice[] = {
    {Notice::SECOND_DAY_REWARD, "secondDayBtn"},
    {Notice::FOURTH_DAY_REWARD, "fourthDayBtn"},
    {Notice::EIGHTH_DAY_REWARD, "eighthDayBtn"},
    {Notice::FIRST_RECHARGE_REWARD_GET, "firstRechargeBtn"},
    {Notice::NEW_PLAYER_RECHARGE_REWARD_GET, "newPlayerBtn"},
    {Notice::ACTRECOMMEND_REWARDS_GET, "recommendBtn"},
    {Notice::FUND_BUY_SUCCESS, "fundBtn"},
    {Notice::ONE_TIME_GIFT_REFRESH, "oneTimeBtn1"},
    {Notice::ONE_TIME_GIFT_REFRESH, "oneTimeBtn2"},
    {Notice::ONE_TIME_GIFT_REFRESH, "oneTimeBtn3"},
};

constexpr std::pair<std::string_view, void (*)()> boundHandlers[] = {
    {"btnPlayer", MainCity::btnPlayer},     {"btnVipInfo", MainCity::btnVipInfo},
    {"btnResource", MainCity::btnResource}, {"btnBuyDiamond", MainCity::btnBuyDiamond},
    {"btnWillCome", MainCity::btnWillCome}, {"btnOilfieldGuaji", MainCity::btnOilfieldGuaji},
};

constexpr std::string_view onlineRewardKey = "OnlineRewardTimer", virtualTimeKey = "refreshVirtualTime",
                           sweepKey = "checkOilFieldGuaji";
constexpr RedPoint::Placement vipBadge{.dx = -36, .dy = 20, .scale = .8f};
// Used for the fade out and again for the fade in, so a hand-over takes two seconds.
constexpr double handOverSeconds = 1;

// A refresh can show or hide the icon, so the grid is laid out right after it.
void refreshActivityIcon(std::string_view name) {
    IconController::refreshIconByName(name);
    IconController::adaptActivityIcons();
}

// The icon of a day reward that has been claimed makes way for that of the next.
void handOverDayReward(std::string_view claimedName, std::string_view nextName) {
    IconCell* claimed = IconController::getIconCellByName(claimedName);
    IconCell* next = IconController::getIconCellByName(nextName);
    // Without both icons, or with the next one already on screen, there is nothing to fade between
    // and a plain refresh does.
    if (!claimed || !next || next->visible()) return refreshActivityIcon(claimedName);
    const auto bringInNext = [claimed, next] {
        claimed->refreshCell();
        // Made transparent before the refresh that may show it, or it would flash at full strength
        // before fading in.
        next->setOpacity(0);
        next->refreshCell();
        // Captions and texts lie in panels of their own and do not inherit the icon's opacity, so
        // they are faded separately.
        next->fadeInWidgets(handOverSeconds);
        next->run(fadeIn(handOverSeconds));
        IconController::adaptActivityIcons();
    };
    claimed->fadeOutWidgets(handOverSeconds);
    // The swap waits for the end of the fade. Refreshing the claimed icon at once could hide it
    // before the fade is seen.
    claimed->run(sequence(fadeOut(handOverSeconds), call(bringInNext)));
}

void popSecondDayIcon() {
    constexpr double seconds = .15;
    if (IconCell* icon = IconController::getIconCellByName("secondDayBtn"))
        icon->getBtn().run(sequence(scaleTo(seconds, 1.2f), scaleTo(seconds, 1)));
}

// Milliseconds until the nearest reward for time spent online, if any is left.
std::optional<Int> nearestOnlineReward() {
    std::optional<Int> nearest;
    for (const Int node : ActivityController::getEffectiveLeafActs(ActivityState::ROOT, "OnlineAct")) {
        // A negative rest means that the event has nothing to wait for and is left out; 0 means
        // ready now. Rests of -1, 60000 and 0 give 0, and if none counts the result is empty.
        const Int rest = ActivityController::getOnlineActRestTime(node);
        if (rest >= 0) nearest = std::min(rest, nearest.value_or(rest));
    }
    return nearest;
}

bool isSignInDue() {
    const auto signIn = ActivityController::getCurLeafAct(ActivityState::ROOT, "SignAct");
    const Int lastSignTime = ActivityController::getActData(signIn)["lastSignTime"].toInt();
    // Compares calendar days, not elapsed time: a sign-in shortly before the day changes is due
    // again shortly after. Without a sign-in event the answer is no.
    return signIn && !TaskCodeHelp::isSameDay(PlayerData.KAV_SERVER_TIME, lastSignTime);
}

/// The home screen: the player's planes in flight, with the header, the icon grids and the main mission over them.
class MainCityScreen final : public Screen {
public:
    // Valid only after initWidget has filled the optional.
    CityShowcase& showcase() { return *_showcase; }

private:
    void initWidget() override {
        _showcase.emplace(*this, widget("pnl_ani"));
        _mainTask.emplace(*this, widget("btn_MainTask"));
    }

    void controlRegister() override {
        for (const auto& [name, handler] : boundHandlers)
            ui_binding(name, [handler](Widget&, const std::string&) { handler(); });
    }

    // Most notices update just the part they concern; HOMECITY_REFRESHUI redoes the whole screen.
    void noticeRegister() override {
        refreshOn({Notice::HOMECITY_REFRESHUI});
        on(Notice::UPDATE_HOMECITY_INFO, [this] { refreshBanner(); });
        on(Notice::UPDATE_PLAYER_FORCE, [this] { refreshForce(); });
        on(Notice::UPDATE_PLAYER_LV, [this] {
            refreshLv();
            refreshActivityIcon("recommendBtn");
            // Some icons are unlocked by level, so locks are checked again along with it.
            IconController::refreshAllLock();
        });
        on(Notice::EXP_BAR_REFRESH, [this] { refreshExp(); });
        on(Notice::VIP_LV_UP, [this] { refreshVipLv(); });
        on(Notice::PLAYER_CHANGEFRAME_SUCCESS, [this] { refreshHead(); });
        on(Notice::SET_WILL_COME_TXT, [this] { setWillComeTxt(); });
        for (const std::string_view notice : {Notice::TASKMAIN_GETGIFT_SUCCESS, Notice::UPDATE_MISSION_INFO})
            on(notice, [this] { _mainTask->setMainTaskBtn(); });

        for (const auto& [notice, icon] : iconByNotice) on(notice, [icon] { refreshActivityIcon(icon); });
        // The day rewards form a chain, second to fourth to eighth; each claim brings in the next
        // link.
        on(Notice::SECOND_DAY_REWARD_CHANGE, [] { handOverDayReward("secondDayBtn", "fourthDayBtn"); });
        on(Notice::FOURTH_DAY_REWARD_CHANGE, [] { handOverDayReward("fourthDayBtn", "eighthDayBtn"); });
        on(Notice::SECOND_DAY_REWARD_SHOW, [] { popSecondDayIcon(); });
        on(Notice::UPDATE_ACTIVITY, [this] { adaptIcons(); });
    }

    void onEnter() override {
        MarqueePnl::create(widget("pnl_marquee"));
        ChatButton::create(widget("btn_chat"));
        // Has to come before addGuide, which looks the icons up by name and would skip them if
        // they were not built.
        IconController::createMainCityIcons(widget("pnl_bottom"), widget("pnl_act"), widget("pnl_btnName"),
                                            widget("pnl_btnWidgets"));
        // Captions lie in other panels than their icons, so they do not follow a change of the window by themselves.
        whenResized([this] { after(0, IconController::adaptAllIcons); });
        addGuide();
        // The first fill is not a change the player should notice, so nothing pops.
        showGameCoins(*this, false);
        // Comes after addGuide, so that the first step finds its widgets registered, and before
        // adaptIcons, since several icons ask isNotGuideStart whether to show.
        if (PlayerData.isGuide && !GuideManager::isGuideStart()) {
            GuideManager::start();
            GuideManager::checkShow(name());
        }
        adaptIcons();
        Dialogs::createFooter();
        _showcase->initPlane();
        checkSign();
        refresh();
    }

    // The screen is kept alive beneath others, so icons, guide steps and notices are still in
    // place and only what may have changed is brought up to date.
    void reEnter() override {
        adaptIcons();
        checkSign();
        refreshBanner();
    }

    void onExit() override { IconController::removeAllIcons(); }

    void addGuide() override {
        for (const auto& [key, iconName] : iconByGuideKey)
            if (IconCell* icon = IconController::getIconCellByName(iconName)) addStepUI(key, icon->getBtn());
        addStepUI("Btn_mainTask", "btn_MainTask");
    }

    void refreshUI() override {
        refreshHead();
        refreshLv();
        refreshExp();
        refreshBanner();
        refreshVipLv();
        refreshForce();
        setWillComeTxt();
        _mainTask->setMainTaskBtn();
        _mainTask->mainTaskBtnMoveIn();
        everySecond(onlineRewardKey, [this] { OnlineRewardTimer(); });
        // Called once at once so that the hint does not wait a second. It must follow the
        // registration, because with no reward left it removes the timer again.
        OnlineRewardTimer();
        if (GMData.isVirtualTime) everySecond(virtualTimeKey, [this] { refreshVirtualTime(); });
        everySecond(sweepKey, [this] { checkOilFieldGuaji(); });
    }

    // Refits the icons first, so that the hints below are set on the icons that now show.
    void checkUIHint() override {
        // A day that ended under another screen took events away, or a refresh brought some: back on top, the icons
        // follow.
        if (shownEvents() != _events) adaptIcons();
        IconController::checkUIHint();
        if (Widget* chat = ChatButton::widget()) RedPoint::hint(*chat, ChatController::checkWorldChatHint());
        RedPoint::reward(widget("lbl_vip_0"), PlayerController::checkVipHint(), vipBadge);
        checkOilFieldGuaji();
    }

    // ---- The header

    void refreshHead() {
        image("img_pic").setPicture(Asset::getRoleHead(PlayerData.image));
        // Frame 0 stands for no frame. Like an item that is not found, it gives an empty row and
        // so clears the picture.
        const Row frame = PlayerData.frame != 0 ? SQL::getItem(PlayerData.frame) : Row();
        image("img_frame").setPicture(frame ? Asset::getHeadFrame(frame["picture"]) : "");
    }

    void refreshLv() { label("fnt_lv").setText(PlayerData.lv); }
    void refreshVipLv() { label("lbl_vip").setText(PlayerData.vipLv); }
    void refreshForce() { label("lbl_force").setText(ExWord::bigIntegerFormat(PlayerData.force)); }
    void refreshBanner() { showGameCoins(*this, true); }

    void refreshExp() {
        // At least 1, so that a level without an experience value does not divide by zero. With
        // 150 of 600 the bar stands at 25.
        const Int needed = std::max<Int>(SQL::getLevel(PlayerData.lv)["exp"].toInt(), 1);
        bar("exp_bar").setPercent(100. * PlayerData.exp / needed);
    }

    // ---- The panels

    void setWillComeTxt() {
        // An empty row means that no feature lies above the player's level; the button is then
        // hidden and its old texts stay unseen.
        const Row feature = MainCity::getComingFeature();
        widget("btn_will_come").setVisible(bool(feature));
        if (!feature) return;
        label("will_come_txt").setText(feature["act"].toText());
        label("will_come_txt1").setText(L(1622, {feature["lv"]}));
        image("img_wilcome").setPicture(Asset::getUnlockIcon(feature["pic_icon"]));
    }

    /// The tower's idle sweep, with the time it still needs.
    void checkOilFieldGuaji() {
        const Int endTime = OilfieldData.towerGuajiEndedTime;
        // There are three states: 0 hides the panel, a later or equal end time shows the
        // countdown, and a past one keeps the panel with the other text and no time. An end 90000
        // ms ahead leaves 90 seconds.
        const bool isRunning = endTime >= PlayerData.KAV_SERVER_TIME;
        widget("pnl_guaji").setVisible(endTime != 0);
        label("lbl_gjdes").setText(L(isRunning ? 111200 : 111209));
        const double left = static_cast<double>(endTime - PlayerData.KAV_SERVER_TIME) / Time::msPerSecond;
        label("lbl_gjtime").setText(Clock::formatTime1(left)).setVisible(endTime != 0 && isRunning);
        RedPoint::hint(widget("pnl_guaji"), RobController::checkOilFieldGuajiFinishHint());
    }

    // ---- Time

    void checkSign() {
        // Held back while the guide runs, so that the sign-in does not cover its steps. after(0)
        // lets the current entry finish before another screen opens.
        if (isSignInDue() && !GuideManager::isGuideStart()) after(0, MainCity::openSignIn);
    }

    void OnlineRewardTimer() {
        const std::optional<Int> rest = nearestOnlineReward();
        // With no reward left the timer takes itself off; the next refreshUI registers it again.
        if (!rest) return Clock::removeTimeFun(onlineRewardKey);
        // Acts on the change from waiting to ready only. Rests of 2000, 1000, 0, 0 refresh the
        // icon once, at the first 0; a later positive rest arms it again.
        const bool wasReady = std::exchange(_onlineHint, *rest == 0);
        if (_onlineHint && !wasReady) IconController::refreshIconByName("dailyActBtn");
    }

    // A test server's clock changes colour every second, so that nobody takes it for the real time.
    void refreshVirtualTime() {
        // The range starts at 1 and ends at 255, so the cast to one byte loses nothing.
        const auto channel = [] { return static_cast<std::uint8_t>(Random::shared().between(1, 255)); };
        Label& clock = label("lblVirtualTime");
        clock.setText(L(110417, {Time::format(PlayerData.KAV_SERVER_TIME, "%Y-%m-%d %H:%M:%S")}));
        clock.setColor({channel(), channel(), channel()}).setVisible(true);
    }

    /// The events shown now, by id.
    static std::vector<Int> shownEvents() {
        std::vector<Int> ids;
        for (const auto& [id, show] : ActivityData.actShow) ids.push_back(id);
        return ids;
    }

    /// Shows the icons that the events and the player's state call for.
    void adaptIcons() {
        // Remembered together with the layout, so that checkUIHint refits only after the set of
        // events has changed.
        _events = shownEvents();
        IconController::adaptAllIcons();
    }

    std::optional<CityShowcase> _showcase;
    /// The events that the icons were last fitted to.
    std::vector<Int> _events;
    std::optional<MainTaskButton> _mainTask;
    // Whether the last tick found an online reward ready.
    bool _onlineHint = false;
};

// The name given here is the one that city() and the resume seam look for; they have to stay the
// same.
const ScreenEntry<MainCityScreen> entry{"MainCity",
                                        {.layout = "AMainUI_0", .keepAlive = true, .footer = true, .chatButton = true}};

// Null while the screen does not exist.
MainCityScreen* city() {
    return Dialogs::find<MainCityScreen>("MainCity");
}

const SeamEntry pausing{Seams::pauseMainCity, [] { city()->showcase().pauseAni(); }};
// Tells the showcase whether the city is the top screen at that moment, as a resume may come while
// another one covers it.
const SeamEntry resuming{Seams::resumeMainCity,
                         [] { city()->showcase().resumeAni(Dialogs::getCurDialogName() == "MainCity"); }};

} // namespace

void MainCity::hidePlanes() {
    if (city()) city()->showcase().hidePlanes();
}

Row MainCity::getComingFeature() {
    // Ids must run from 1 without a hole, because the first missing row ends the search. The
    // lowest id above the player's level wins, not the lowest level: with levels 5, 10 and 20, a
    // player at 10 gets the third.
    for (Int id = 1; const Row feature = SQL::getNewFunction(id); ++id)
        if (feature["lv"].toInt() > PlayerData.lv) return feature;
    return {};
}

} // namespace sortie
