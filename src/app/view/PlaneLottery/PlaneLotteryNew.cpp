/*
 * Runs the draw screen of one pool, from picking a ticket to handing over the results. A tap on a
 * draw button refreshes tickets and prices, checks the ticket's limit and the cost, locks both
 * buttons and sends the request; the reply goes to the embedded DrawShow, which calls back to
 * unlock them. Prices combine the pool's row, the selected ticket and the discount, so the
 * discount is read before each refresh that depends on it. In the senior pool the screen also
 * keeps a copy of the red-plane activity's figures, compares it on later refreshes and moves a bar
 * to match.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/ActivityController.h"
#include "app/controller/BagController.h"
#include "app/controller/DrawTerms.h"
#include "app/controller/GuideConditions.h"
#include "app/controller/MarqueeController.h"
#include "app/controller/PlaneLotteryController.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/Requests.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/MainCity/Banner.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/MainCity/MainCity.h"
#include "app/view/PlaneLottery/DrawShow.h"
#include "app/view/PlaneLottery/PlaneLottery.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Strings.h"
#include "engine/ui/PicturesAhead.h"

namespace sortie {
namespace {

using DrawTerms::one;
using DrawTerms::ten;
using Pools = PlaneLotteryState;

constexpr std::string_view freeTimerKey = "PlaneLotteryNewFreeTimer";
constexpr std::string_view ticketActAlias = "ChargeSpecial";
constexpr Int uavFragmentTab = 5;
/// The name of nation n is the text of this id plus n.
constexpr Int nationTexts = 5000;
constexpr double barSeconds = 2;
// Marks the bar's running tween, so that moveBar() can stop it before it starts another.
constexpr int barTag = 1;

/// How the screen looks for one pool.
struct Dressing {
    Int title;
    std::string_view description;
    Int tenCaption;
    /// The promotion labels over the two buttons; 0 for none.
    Int onePromotion, tenPromotion;
    /// Of the grade line, which runs up to orange; 0 for none.
    Int lowestGrade;
    std::string_view bannerCoin;
};
// Indexed by pool() - 1, so the rows must stay in the order of the pool numbers, and a new pool
// needs a row here as well as a wider clamp in pool().
constexpr Dressing dressings[] = {
    {1218, "lbl_junior_draw", 1247, 0, 0, ITEM_QUALITY::GREEN, "PlaneJuniorLotteryNew"},
    {1219, "lbl_senior_draw", 1204, 111292, 111065, ITEM_QUALITY::GREEN, "planeSeniorLotteryNew"},
    {1220, "lbl_tactic_draw", 1202, 111293, 111167, ITEM_QUALITY::BLUE, "PlaneLotteryNew"},
    {1214, "lbl_uavsp_draw", 1201, 0, 0, 0, "PlaneLotteryNew"},
};

/// The name of a widget of the one-draw or the ten-draw side.
std::string sided(std::string_view stem, Int count) {
    // Any count other than `one` gives the ten-draw side: "btn_draw_" becomes "btn_draw_one" or
    // "btn_draw_ten". The layout's widget names have to keep these endings.
    return std::string(stem) + (count == one ? "one" : "ten");
}

/// The draw screen of the pool that is its parameter: prices, tickets, free draws and the red-plane activity.
class PlaneLotteryNew final : public Screen {
    // The clamp keeps an odd parameter within the known pools, which also keeps the index into
    // `dressings` in bounds.
    Int pool() const { return std::clamp(_param.toInt(), Pools::JUNIOR_POOL, Pools::UAV_POOL); }
    bool isSenior() const { return pool() == Pools::SENIOR_POOL; }
    const Dressing& dressing() const { return dressings[pool() - 1]; }
    Goods costItem() const { return Goods::from(SQL::getPlaneDraw(pool())["cost"]); }
    Int ownNum() const { return BagController::getItemNumInBagData(costItem().code, costItem().type); }
    // Uses whatever ticket and discount are held at the moment, so both have to be up to date
    // before a price is shown or checked.
    Int costNum(Int count) const {
        return DrawTerms::price(SQL::getPlaneDraw(pool()), count, _tickets.curTicketRecord(), _curDiscountAct);
    }
    // For the junior pool this is the free-draw hint. For the senior pool it holds only during the
    // guide, until a reply has arrived here or the used-up condition holds. The tactic and UAV
    // pools give false, and a ten-draw has its own rule in btnDrawPlane().
    bool isFree() const {
        if (pool() == Pools::JUNIOR_POOL) return PlaneLotteryController::checkNormalHint();
        // The lesson's free draw is gone once one was drawn here, or the server says it was used.
        return isSenior() && GuideManager::isGuideStart() && !_afterDraw &&
               !GuideConditions::holds(GuideConditions::firstSeniorDrawUsed, {});
    }

    // ---- Building

    void initWidget() override {
        // The purchase count is passed as a function, so the show reads the current `_buyTimes` at
        // each call and not the value at building time. The second callback releases the buttons
        // that btnDrawPlane() locked.
        _show = widget("pnl_hall")
                    .add<DrawShow>(DrawShow::Host{*this, pool(), [this] { return _buyTimes; },
                                                  [this] { setDrawButtonsTouchable(true); }});
        for (const char* name : {"btn_redplane", "pnl_redplane", "btn_confirm", "btn_preview", "pnl_show", "pnl_free"})
            widget(name).setVisible(false);
        // Compares addresses, not contents: exactly one row is the current pool's, so one
        // description stays visible.
        for (const Dressing& other : dressings) widget(other.description).setVisible(&other == &dressing());
        widget("btn_plane").setVisible(pool() <= Pools::SENIOR_POOL);
        widget("btn_goCompose").setVisible(pool() == Pools::UAV_POOL);
        widget("btn_planejuan").setVisible(isSenior() && ActivityController::getActIdByAlias(ticketActAlias));
        widget("pnl_patroltype").setVisible(isSenior());
        image("img_cost_one_icon").setPicture(itemIcon(costItem()));
        image("img_cost_ten_icon").setPicture(itemIcon(costItem()));
    }

    void initText() override {
        const Dressing& look = dressing();
        label("fnt_title").setText(L(look.title));
        label("lbl_btn_ten").setText(L(look.tenCaption, {ten}));
        showPromotion("lbl_btn_one_0", look.onePromotion, one);
        showPromotion("lbl_btn_ten_0", look.tenPromotion, ten);

        label("lbl_quality").setVisible(look.lowestGrade != 0);
        if (look.lowestGrade == 0) return;
        std::vector<std::string> grades;
        // Runs upward from the pool's lowest grade with orange included, each name in its grade's
        // colour, and joins them with " <". The tactic row starts at blue, so its line is shorter
        // than the junior one.
        for (Int grade = look.lowestGrade; grade <= ITEM_QUALITY::ORANGE; ++grade)
            grades.push_back(MarqueeController::getColorString(grade, QUALITY_CN(grade)));
        setMarkup("lbl_quality", "[/center]" + Strings::join(grades, " <"));
    }

    void showPromotion(std::string_view name, Int text, Int count) {
        label(name).setVisible(text != 0);
        if (text != 0) label(name).setText(L(text, {1, count}));
    }

    void controlRegister() override {
        onTap("btn_draw_one", Sound::none, [this] { btnDrawPlane(one); });
        onTap("btn_draw_ten", Sound::none, [this] { btnDrawPlane(ten); });
        onTap("btn_plane", Sound::windowClose, [] { Footer::btnPlaneMain(); });
        onTap("btn_partner_preview", Sound::windowOpen, [this] {
            Value param{{"type", pool()}};
            // The review screen tests only whether `redAct` is present, so it must be left out
            // entirely while no weight is known.
            if (_actWeight) param.set("redAct", *_actWeight);
            open("PlaneLotteryReview", {.param = param});
        });
        onTap("btn_goCompose", Sound::windowOpen, [this] {
            GuideManager::countOn(name());
            Footer::btnMainCity();
            Dialogs::showDialog("BagMain", {.param = uavFragmentTab});
        });
        // The id is asked for at the tap, because it changes with the tactic shown last.
        onTap("btn_preview", Sound::windowOpen, [this] { BattleManager.enterTacticShow(_show->tacticShowId()); });
        onTap("btn_planejuan", Sound::windowOpen, [] { MainCity::btnActByAlias(ticketActAlias); });
        onTap("btn_redplane", Sound::windowOpen, [this] { open("ActRedPlane"); });
        ui_binding("btnSelect", [this](Widget&, const std::string& nation) { btnSelect(nation); });
    }

    void noticeRegister() override {
        refreshOn(
            {Notice::RECHARGE_SUCCESS, Notice::UPDATE_HOMECITY_INFO, Notice::PLANE_LOTTERY_LIMIT_TOOL_NOT_ENOUGH});
        // A draw refused for a lack of tools must also release the buttons, besides the refresh
        // that the same notice brings.
        on(Notice::PLANE_LOTTERY_LIMIT_TOOL_NOT_ENOUGH, [this] { setDrawButtonsTouchable(true); });
        on(Notice::LOTTERY_RESET_BUTTON_STATE, [this] { setDrawButtonsTouchable(true); });
        on(Notice::RED_PLANE_BUY_SUCCESS, [this] { refreshDrawAct(); });
    }

    void onEnter() override {
        // Goes first, because refresh() works out prices and discount badges from
        // `_curDiscountAct`. The activity comes last: until it has been read, `_actWeight` is
        // empty and refreshUI() skips its comparison.
        readDiscount();
        refresh();
        refreshNation();
        refreshDrawAct();
    }

    void addGuide() override {
        addStepUI("Btn_one", "btn_draw_one");
        addStepUI("Btn_ten", "btn_draw_ten");
        addStepUI("Btn_close", "btn_close");
        addStepUI("Btn_goCompose", "btn_goCompose");
    }

    // Borrows the coin setting registered under the name in the pool's row, which need not be a
    // screen of its own.
    void changeCoin() override { Banner::setCoinVisible(DialogsData::traits(dressing().bannerCoin).bannerCoin); }

    void checkUIHint() override {
        RedPoint::hint(widget("btn_planejuan"), isSenior() && ActivityController::isRedHint(
                                                                  ActivityController::getActIdByAlias(ticketActAlias)));
        RedPoint::hint(widget("btn_goCompose"), pool() == Pools::UAV_POOL && BagController::checkUAVFragmentHint());
    }

    void btnClose() override {
        GuideManager::countOn(name());
        close();
    }

    // ---- Prices and tickets

    void readDiscount() {
        if (ActivityController::getActsByClass("DrawDiscount").empty()) return;
        // The detail is keyed by pool, and what is kept is keyed by the number of draws;
        // refreshDrawBtn() relies on that for its badge.
        _curDiscountAct = ActivityController::getActDetail(DrawTerms::runningAct("DrawDiscount"))[pool()];
    }

    void refreshData() override {
        // The lesson is drawn without a ticket, so a selection is dropped before the lists are
        // built. Otherwise its limit could disable the button that a step points at.
        if (GuideManager::isGuideStart()) _tickets.deselect();
        _tickets.refresh(pool());
    }

    void refreshUI() override {
        refreshTickets(one);
        refreshTickets(ten);
        refreshDrawOneBtn();
        // The ten-draw already shows 0 one step ahead, while Btn_ten is still the next step, so
        // the price does not change under the player when the step begins.
        refreshDrawBtn(ten, GuideManager::getNextUIName() == "Btn_ten" || GuideManager::getUIName() == "Btn_ten"
                                ? 0
                                : costNum(ten));
        // The day's refresh may bring the red-plane event's next round, its bar back at the start.
        if (_actWeight && redPlaneStateChanged()) refreshDrawAct();
    }

    // Compares the copies that refreshDrawAct() took with the activity's present data. No running
    // activity counts as no change, so the last look stays.
    bool redPlaneStateChanged() const {
        const std::optional<Int> act = DrawTerms::runningAct("DrawPlaneAct");
        if (!act) return false;
        const Value& state = ActivityController::getActData(act);
        return state["totalWeight"].optInt() != _actWeight || state["buyTimes"].optInt() != _buyTimes;
    }

    // Tells listeners first and then refreshes this screen. It runs on a ticket toggle, before the
    // checks of a draw and after its reply.
    void checkTimeGifts() {
        Global::UIPushNotice(Notice::GIFT_USE_SUCCESS);
        refresh();
    }

    void refreshTickets(Int count) {
        const std::vector<BagItem>& tickets = _tickets.list(count);
        widget(sided("pnl_draw_", count)).setVisible(!tickets.empty());
        auto& list = fillList(sided("lsv_draw_", count), tickets,
                              [this](Widget& cell, const BagItem& ticket) { fillTicket(cell, ticket); });
        // Captures its own copy of the tickets, so the touched index still fits the cells shown
        // even if `_tickets` has been refreshed since.
        list.onCellTouched([tickets](Widget&, int index) { showItemTip({tickets[index].code, tickets[index].type}); });
        const auto selected = std::ranges::find(tickets, _tickets.curTicketId(), &BagItem::id);
        // A selected ticket below the first view stands in the middle of it.
        if (selected != tickets.end())
            TaskCodeHelp::setOffset(list, int(selected - tickets.begin()) + 1, int(tickets.size()));
    }

    void fillTicket(Widget& cell, const BagItem& ticket) {
        const bool selected = ticket.id == _tickets.curTicketId();
        cell.label("lbl_name").setText(itemName({ticket.code, ticket.type}));
        cell.widget("Image_36").setVisible(ticket.type == TOOL_TYPE::LTDJ);
        cell.label("lbl_num").setText(L(111141, {ticket.num})).setVisible(ticket.num > 1);
        cell.widget("img_selected").setVisible(selected);
        onTap(cell.widget("btn_use"), Sound::baseButton, [this, ticket] {
            _tickets.toggle(ticket);
            checkTimeGifts();
        });
    }

    // The ticket alone decides whether the button is enabled; a price that can't be paid only
    // turns red, and the tap then offers the item. Owning exactly the price is enough: 100 against
    // 100 stays white, 99 against 100 is red.
    void refreshDrawBtn(Int count, Int price) {
        widget(sided("btn_draw_", count)).setEnabled(_tickets.allows(count));
        label(sided("lbl_item_cost_", count))
            .setText(price)
            .setColor(price <= ownNum() ? Colors::var_white : Colors::var_red);
        widget(sided("img_discount", count)).setVisible(_curDiscountAct.has(count));
    }

    void refreshDrawOneBtn() {
        // Only the junior pool has the free-draw panel, and the pool is tested first so that the
        // others leave it hidden. While a wait runs, the timer calls this method again; on the
        // tick that ends the wait it removes the timer and the button below turns free.
        if (pool() == Pools::JUNIOR_POOL && PlaneLottery::showFreeDraws(widget("pnl_free")))
            everySecond(freeTimerKey, [this] { refreshDrawOneBtn(); });
        else
            Clock::removeTimeFun(freeTimerKey);
        refreshDrawBtn(one, costNum(one));
        const bool free = isFree();
        widget("img_cost_one_icon").setVisible(!free);
        widget("lbl_item_cost_one").setVisible(!free);
        widget("lbl_item_cost_free").setVisible(free);
    }

    // ---- Drawing

    void setDrawButtonsTouchable(bool touchable) {
        // This touch lock covers a draw in progress. It is set apart from the enabled state, which
        // refreshDrawBtn() sets from the ticket's limit.
        widget("btn_draw_one").setTouchEnabled(touchable);
        widget("btn_draw_ten").setTouchEnabled(touchable);
    }

    void btnDrawPlane(Int count) {
        // Brings tickets and prices up to date first, since all the checks below read them.
        checkTimeGifts();
        if (!_tickets.allows(count)) {
            Message::show(L(111142, {_tickets.curTicketRecord()["drawTimes"]}));
            return;
        }
        // The free ten-draw belongs to the current Btn_ten step only, while the shown price is 0
        // from the step before.
        const bool free = count == one ? isFree() : GuideManager::getUIName() == "Btn_ten";
        if (!free && ownNum() < costNum(count)) return offerCostItem();

        // Locks before sending, so a second tap can't start another request. The lock is lifted
        // when the show has laid out its results, when the request fails, or by one of the two
        // notices in noticeRegister().
        setDrawButtonsTouchable(false);
        send(
            "PlaneLottery_DrawNew", {{"type", pool()}, {"num", count}, {"toolId", _tickets.curTicketId()}},
            [this, count](const Value& reply) { drawn(reply, count); }, [this] { setDrawButtonsTouchable(true); });
    }

    void offerCostItem() {
        // Diamonds can be bought, so a lack of them leads to the recharge screen once confirmed;
        // for another item the popup shows where it drops.
        const Goods cost = costItem();
        if (cost.code == ATTR_CODE::DIAMOND) {
            confirm(L(29032), L(10025), [this] { open("Recharge"); });
        } else {
            openPopup("DropGuide", {.param = {{"code", cost.code}, {"type", cost.type}}});
            Music::playEffect("screenTip");
        }
    }

    // The selected ticket went out with the request, so it can be dropped only now. The guide is
    // counted on before the show starts, since the test below asks whether the step reached is
    // Btn_confirm. drawCallback() stands first in that test, so the results are shown whether or
    // not a guide is running.
    void drawn(const Value& reply, Int count) {
        _tickets.deselect();
        refreshDrawAct();
        GuideManager::countOn(name());
        GuideManager::hide();
        GuideManager::setOpacity(0);
        // A reply without the drawn goods leaves nothing for the lesson's confirmation: it goes on past it.
        if (!_show->drawCallback(reply, count) && GuideManager::getUIName() == "Btn_confirm")
            GuideManager::countOn(name(), true);
        // Set before the closing refresh, so that isFree() no longer offers the lesson's free
        // draw. The discount is read again for the same reason: that refresh shows the next draw's
        // prices.
        _afterDraw = true;
        readDiscount();
        Global::UIPushNotice(Notice::PLANE_LOTTERY_DRAW_SUCCESS);
        Global::UIPushNotice(Notice::TACTICMAIN_REFRESH_TACTIC_LIST);
        checkTimeGifts();
    }

    // ---- The red plane

    void refreshDrawAct() {
        const std::optional<Int> act = DrawTerms::runningAct("DrawPlaneAct");
        if (!isSenior() || !act) return;
        const Value& state = ActivityController::getActData(act);
        // Must be read before `_actWeight` is overwritten. It is false the first time, when the
        // bar jumps to its place, and true later, when the bar glides there.
        const bool isInitRedPlaneBar = _actWeight.has_value();
        _actWeight = state["totalWeight"].optInt();
        _buyTimes = state["buyTimes"].optInt();

        widget("pnl_redplane").setVisible(_actWeight.has_value());
        image("Image_1").setPicture(Asset::getItemGrade(_actWeight ? ITEM_QUALITY::RED : ITEM_QUALITY::ORANGE));
        if (!_actWeight) return;
        decodeRedPlanePack();
        // Needs `_buyTimes` stored above, because the show reads it back through its host.
        _show->refreshRedPlaneButton();
        widget("Particle_2").setVisible(_actWeight == DrawTerms::fullWeight);
        // Turns the weight into a percentage as a double, so fractions survive: half of the full
        // weight gives 50.
        moveBar(double(*_actWeight) * 100 / DrawTerms::fullWeight, isInitRedPlaneBar);
    }

    /// The red plane's pack opens from here, by its button or after a draw, and its cards' glow takes longer to decode
    /// than a frame: it decodes while the player is here.
    void decodeRedPlanePack() {
        // refreshDrawAct() runs again after each draw, so a pack that already holds pictures is
        // left alone.
        if (_redPlanePack.bytes() > 0) return;
        _redPlanePack.addLayout("Act_RedPlane");
        PlaneCell::decodeAhead(_redPlanePack, ITEM_QUALITY::RED);
    }

    void moveBar(double percent, bool gradually) {
        // The starting percent is captured once, before the bar moves. Passing values are rounded
        // to one decimal: from 20 to 50 at a share of 0.333 gives 29.99, shown as 30. At share 1
        // the exact target is used, so no rounding is left in the end position.
        const auto showAt = [this, percent, from = bar("bar_plane").percent()](float share) {
            const double passing = share < 1 ? std::round((from + (percent - from) * share) * 10) / 10 : percent;
            bar("bar_plane").setPercent(float(passing));
            label("Text_2").setText(L(111288, {passing}));
        };
        // An earlier tween would go on writing its own values over the new ones, also when the bar
        // is to jump.
        stopAction(barTag);
        if (gradually)
            run(tween(barSeconds, showAt), barTag);
        else
            showAt(1);
    }

    void refreshNation() {
        const Int chosen = PlaneLotteryData.redPlaneNation;
        // 0 means that no nation is chosen and has its own text; then no button below matches, and
        // all of them stay enabled.
        label("lbl_default").setText(L(111442, {chosen == 0 ? L(912103) : L(nationTexts + chosen)}));
        for (Int nation = Pools::CHINA_CAMP; nation <= Pools::WESTERN_EUROPE; ++nation) {
            label(fmt::format("pnl_show/lbl_{}", nation)).setText(L(111442, {L(nationTexts + nation)}));
            widget(fmt::format("pnl_show/btn_{}", nation)).setEnabled(nation != chosen);
        }
    }

    /// The header passes no nation.
    void btnSelect(const std::string& nation) {
        // The header and the nation already chosen both just fold or unfold the list, with no
        // request. The empty text is tested first, so it is not parsed as a number.
        if (nation.empty() || Strings::toInt(nation) == PlaneLotteryData.redPlaneNation) {
            widget("pnl_show").setVisible(!widget("pnl_show").visible());
            return;
        }
        // The labels change and the list closes only once the reply is in; until then the old
        // choice stays on view.
        send("Activity_ActRedPlaneChoose", {{"nation", nation}}, [this] {
            refreshNation();
            widget("pnl_show").setVisible(false);
        });
    }

    Handle<DrawShow> _show;
    PicturesAhead _redPlanePack;
    DrawTerms::Tickets _tickets;
    /// The percent that is still paid, by the number of draws.
    Value _curDiscountAct;
    /// Of the red-plane activity, once it has been seen running.
    std::optional<Int> _actWeight, _buyTimes;
    bool _afterDraw = false;
};

const ScreenEntry<PlaneLotteryNew> entry{
    "PlaneLotteryNew", {.layout = "LotteryReward_2", .banner = true, .footer = false, .chatButton = false}};
// Gives the junior row of `dressings` a name under which changeCoin() finds its coin setting; no
// screen is registered with it here.
const DialogsData::Entry juniorCoin{"PlaneJuniorLotteryNew", {.bannerCoin = BannerCoin::PlaneJuniorLotteryNew}};

} // namespace
} // namespace sortie
