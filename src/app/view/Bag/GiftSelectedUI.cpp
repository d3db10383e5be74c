/*
 * Shows the goods of a choose-one gift and, depending on who opened it, lets the player take one
 * or only look. `_from` selects the plane hall or the item cells along with the headings, and
 * `_type` selects what OK does. Both are read first on entry, then the goods, and then one of the
 * two views is built with its first entry chosen. Taking goes through one of three requests, each
 * sending the choice counted from 0, while the screen itself counts from 1. For a day's gift a
 * countdown can turn OK from closing into taking, and a claim left without an answer is settled on
 * a later redraw.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/BagController.h"
#include "app/controller/RaiderController.h"
#include "app/controller/SevenActController.h"
#include "app/data/Codes.h"
#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/extend/Clock.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/HangarShowcase.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

// Who opened the viewer.
constexpr Int OPEN_FROM_0 = 0, OPEN_FROM_1 = 1, OPEN_FROM_3 = 3, OPEN_FROM_4 = 4, OPEN_FROM_5 = 5, OPEN_FROM_7 = 7;
// What its OK button does.
constexpr Int _type1 = 1, _type2 = 2, _type3 = 3, _type4 = 4, nthDayType = 5;
// The timer is started and removed under this one key.
constexpr std::string_view countdownKey = "GiftSelectedUI";

// Parts of the layout that `showItems` hides together before turning on those its origin needs.
constexpr std::string_view itemControls[] = {"lbl_message", "Panel_L",      "Image_1",  "Image_2",
                                             "Image_3",     "lbl_itemname", "lbl_item", "img_parts",
                                             "img_item",    "Image_5",      "lbl_tips"};

/// The goods of a choose-one gift, of which the player takes one: planes in the hall, anything else as item cells.
/// `_param` holds `_from` and `_type`; `_extparam` is the bag entry of the gift, `num` being how many open at once.
class GiftSelectedUI final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] { btnClose(); });
        image("img_back").setPicture(Asset::getPlaneBg("Y"));
        constexpr float burstScale = 5;
        TaskCodeHelp::createPuEffect(layout(), "varnel_lizikuosan", {.scale = burstScale});
        // Both views start with these hidden and turn on their own; `showCount`, for one, leaves
        // "lbl_item" alone when a single gift is opened.
        for (const std::string_view hidden :
             {"Image_5", "lbl_tips", "pnl_lsv_parts_0", "pnl_lsv_parts", "pnl_parts", "lbl_item", "lbl_itemname"})
            widget(hidden).setVisible(false);
    }

    void onEnter() override {
        _from = _param["_from"].toInt();
        _type = _param["_type"].toInt(_type1);
        // Needs `_from`, which decides where the goods are read from.
        readChoices();
        if (_from == OPEN_FROM_5 || _from == OPEN_FROM_7) return showItems();
        showHeader();
        showPlanes();
    }

    void onExit() override { _items.clear(); }

    // Must agree with the branch in `onEnter`, as it tells `choiceName` which of the two lists
    // `_chosen` points into.
    bool isPlaneView() const { return _from != OPEN_FROM_5 && _from != OPEN_FROM_7; }
    Int num() const { return _extparam["num"].toInt(1); }

    void readChoices() {
        _planes.clear();
        // For origin 3 `_extparam` is itself the list of goods; for the others it holds a gift's
        // code, and the list comes from that gift's record.
        _items = _from == OPEN_FROM_3 ? Goods::parseList(_extparam)
                                      : Goods::parseList(SQL::getGiftBag(_extparam["code"].toInt())["selectedDrops"]);
        // The first entry speaks for the whole list, so a gift is treated as either all fragments
        // or all planes.
        _isFragments = !_items.empty() && _items.front().type == TOOL_TYPE::ZJSP;
        for (const Goods& goods : _items) {
            // A fragment is shown as the plane it belongs to, while its number is kept for the
            // name in the question.
            const Int code =
                goods.type == TOOL_TYPE::ZJSP ? SQL::getPlaneFragment(goods.code)["planeCode"].toInt() : goods.code;
            if (const Row plane = SQL::getPlane(code)) _planes.push_back({plane, goods.num});
        }
        // Zero makes the first call with position 1 count as a change; otherwise `choosePlane` and
        // `chooseItem` would return before drawing anything.
        _chosen = 0;
    }

    void showHeader() {
        widget("Image_1").setVisible(_from == OPEN_FROM_0);
        widget("Image_2").setVisible(_from == OPEN_FROM_4 && _isFragments);
        widget("Image_3").setVisible(_from == OPEN_FROM_4 && !_isFragments);
        // The layout's own text holds two messages divided by a slash: of "a/b", "a" is kept for
        // origin 0 with type 2 or 4, and "b" in the other cases that reach the end. Text without a
        // slash stays as it is.
        const std::string text = label("lbl_message").text();
        const std::size_t slash = text.find('/');
        // Only a gift still to be chosen asks for a choice; one not yet due or already taken is only looked at.
        const bool firstPart = _from == OPEN_FROM_0 && (_type == _type2 || _type == _type4);
        if (_from == OPEN_FROM_1 || _from == OPEN_FROM_3) {
            // The pack's or the day's own title stands where the header was.
            widget("pnl_title").setVisible(true);
            image("img_title").setPicture(BagController::getRechargeImg(_from));
            return void(label("lbl_message").setText(L(_from == OPEN_FROM_1 ? 110022 : 110023)));
        }
        if (slash != std::string::npos)
            label("lbl_message").setText(firstPart ? text.substr(0, slash) : text.substr(slash + 1));
    }

    /// A short row stands centred, as wide as its cells.
    void fitPanel(std::string_view panelName, std::string_view cellName, std::size_t cells) {
        Widget& panel = widget(panelName);
        const Size cell = widget(cellName).size();
        // Three cells 100 wide in a panel of 500 shrink it to 300; six would need 600, so the
        // panel keeps its size and the list scrolls within it.
        const float width = cell.width * float(cells);
        if (width < panel.size().width) panel.setSize({width, cell.height});
    }

    void showCount() {
        if (num() == 1) return;
        label("lbl_item").setText(L(111089, {num()})).setVisible(true);
    }

    // Binds OK once per view, according to `_type`. Types 2 and 4 only close, 3 claims the grand
    // prize, 5 claims a day's gift, and the rest use the gift from the bag and keep the layout's
    // button text.
    void bindOk() {
        const auto closes = [this] {
            button("btn_ok").setText(L(100480));
            onTap("btn_ok", [this] { btnClose(); });
        };
        const auto takes = [this](std::function<void()> take) {
            button("btn_ok").setText(L(3005));
            onTap("btn_ok", std::move(take));
        };
        if (_type == _type2 || _type == _type4) return closes();
        if (_type == _type3) return takes([this] { btnGet(); });
        if (_type != nthDayType) return onTap("btn_ok", [this] { btnUse(); });
        // `_restTime` is looked at only here, to tell whether the gift is due already; after that
        // the countdown works out the time from `_day`.
        if (_param["_restTime"].toInt() == 0) return takes([this] { takeNthDay(); });
        // Has to come before `countDown`, which may find the time up at once and bind OK to
        // taking; binding the close afterwards would undo that.
        closes();
        // Called directly so that the label has its time at once instead of after the first tick.
        countDown();
        everySecond(countdownKey, [this] { countDown(); });
    }

    /// The day's gift is due at the midnight, UTC+8, that starts the given day after the role was made.
    void countDown() {
        const Int rest = ActivityController::getWholeSecondsToXthDay(_param["_day"].toInt());
        label("lbl_message").setText(L(110439) + " " + ExWord::timeConvert2(double(rest)));
        if (rest > 0) return;
        // The wait is over: the timer goes, and the same button that closed the screen until now
        // takes the gift.
        Clock::removeTimeFun(countdownKey);
        label("lbl_message").setText(L(110023));
        button("btn_ok").setText(L(3005));
        onTap("btn_ok", [this] { takeNthDay(); });
    }

    // ---- Planes

    void showPlanes() {
        // The showcase has to exist before the first plane is chosen, as `choosePlane` shows the
        // plane in it. With an empty list nothing is chosen, `_chosen` stays 0, and OK answers
        // with a message instead of a request.
        widget("pnl_lsv_parts_0").setVisible(true);
        widget("img_back").setVisible(false);
        showCount();
        bindOk();
        fitPanel("pnl_lsv_parts_0", "img_bg_1", _planes.size());
        _showcase = &widget("Panel_2").add<HangarShowcase>();
        choosePlane(1);
    }

    void reloadPlanes() {
        // Cells are numbered from 0 and positions from 1, hence the `index + 1`. The whole list is
        // filled again on each choice, which moves the selected mark from the old cell to the new
        // one.
        fillList("lsv_parts_0", _planes, [this](Widget& cell, const Offer& offer, int index) {
            PlaneCell& card = PlaneCell::in(cell.widget("pnl_card"), PlaneCell::TYPE_9);
            card.refreshCell(offer.plane);
            card.refreshBg(offer.plane["grade"].toInt(), _isFragments);
            // The taken plane's Claimed tag stands where its link mark would be, so the mark gives way.
            const bool taken = _type == _type4 && index + 1 == SevenActData.planeGetIndex;
            // Clears the link mark first, since the check below is skipped for a taken plane and
            // would leave the mark as it was.
            card.refreshChain(0);
            if (!taken) PlaneController::checkPlaneLinkVisible(card);
            card.refreshSelectedBtn(index + 1 == _chosen);
            cell.widget("plane_get_01").setVisible(taken);
            onTap(cell, Sound::baseButton, [this, index] { choosePlane(index + 1); });
        });
    }

    void choosePlane(Int position) {
        // A tap on the chosen plane changes nothing, and a position past the end, such as 1 in an
        // empty list, is ignored.
        if (position == _chosen || position > std::ssize(_planes)) return;
        _chosen = position;
        const Row plane = _planes[position - 1].plane;
        NameBoard& board = PlaneController::createNameBoard(widget("Panel_L"), plane);
        board.show(plane);
        onTap(widget("Panel_L"), Sound::windowOpen, [this, plane] {
            open("PlaneDetail", {.param = {{"code", plane.id()}}});
        });
        _showcase->show(plane);
        reloadPlanes();
    }

    // ---- Other goods

    void showItems() {
        // Hiding comes first: several of these names are shown again just below, and the other
        // order would leave them hidden.
        for (const std::string_view name : itemControls) widget(name).setVisible(false);
        widget("pnl_parts").setVisible(true);
        widget("lbl_itemname").setVisible(true);
        widget("pnl_lsv_parts").setVisible(true);
        widget("Image_5").setVisible(true);
        widget(_from == OPEN_FROM_5 ? "img_parts" : "img_item").setVisible(true);
        showCount();
        bindOk();
        fitPanel("pnl_lsv_parts", "img_parts1", _items.size());
        chooseItem(1);
    }

    void reloadItems() {
        fillList("lsv_parts", _items, [this](Widget& cell, const Goods& goods, int index) {
            // The icon takes no taps of its own, so that a tap chooses the cell instead of opening
            // the item's tip.
            ItemCell::in(cell.widget("pnl_cell")).show(goods, {.tappable = false});
            cell.widget("btn_tips").setVisible(index + 1 == _chosen);
            onTap(cell, Sound::baseButton, [this, index] { chooseItem(index + 1); });
        });
    }

    void chooseItem(Int position) {
        if (position == _chosen || position > std::ssize(_items)) return;
        _chosen = position;
        const Goods& goods = _items[position - 1];
        const Row record = BagController::getItemRecordFromAllTblByCodeType(goods.code, goods.type).row;
        // A missing grade and a grade of 0 are both coloured as 6.
        const Int grade = record["grade"].toInt(6);
        label("lbl_itemname")
            .setText(record["name"].toText())
            .setColor(RaiderController::getColorByEquipGrade(grade == 0 ? 6 : grade))
            .setOutline(Colors::outline_black, 1);
        ItemCell::in(widget("Image_4")).show({goods.code, goods.type, 0}, {.tappable = false});
        // The record and goods are held by value, as `goods` here is a reference into `_items`,
        // which is cleared on exit. Equipment has its own info screen, which needs just the code;
        // the common tip also needs the type.
        std::function<void()> openTip = [this, record, goods] {
            if (_from == OPEN_FROM_5) return void(open("RaiderEquipInfo", {.param = {{"code", record.id()}}}));
            open("ItemTip", {.param = {{"code", record.id()}, {"type", goods.type}}});
        };
        // The text under the item is for origin 7; equipment keeps it hidden.
        if (_from == OPEN_FROM_7) {
            const Value text = record["description"] ? record["description"] : record["des"];
            label("lbl_tips").setText(text.toText()).setVisible(true);
        }
        onTap(widget("Image_4"), Sound::windowOpen, openTip);
        onTap(widget("lbl_itemname"), Sound::windowOpen, openTip);
        reloadItems();
    }

    // ---- Taking

    std::string choiceName() const {
        if (!isPlaneView()) {
            const Goods& goods = _items[_chosen - 1];
            if (_from == OPEN_FROM_5) return SQL::getEquip(goods.code)["name"].toText();
            return BagController::getItemRecordFromAllTblByCodeType(goods.code, goods.type).row["name"].toText();
        }
        const Offer& offer = _planes[_chosen - 1];
        std::string name = offer.plane["name"].toText();
        // Fragments also show how many there are: 30 of them add the text for 9016 and "*30" to
        // the plane's name.
        if (_isFragments) name += fmt::format("{}*{}", L(9016), offer.num);
        return name;
    }

    void btnUse() {
        confirmChoice([this] { sendUse(); });
    }
    void btnGet() {
        confirmChoice([this] { sendGet(); });
    }

    /// Asks before the chosen goods are taken; nothing is sent on no.
    void confirmChoice(std::function<void()> onYes) {
        // Stops the empty choice before `choiceName` would read entry -1.
        if (_chosen == 0) return void(Message::show(L(1416)));
        Alerts::showAlert({.alertType = AlertType::TWO,
                           .alertTitle = L(101459),
                           .alertContent = L(101460, {choiceName()}),
                           .yesCallback = whileAlive(std::move(onYes))});
    }

    void sendUse() {
        // `_chosen` counts from 1 and the request from 0, so the first entry is sent as 0. `num`
        // opens that many of the gift with the same choice.
        const Value content{{"id", _extparam["id"]}, {"num", num()}, {"index", _chosen - 1}};
        send("Bag_Use", content, [this](const Value& reply) {
            // Planes and other goods come in separate lists of the reply, and whichever is not
            // empty is shown.
            if (!reply["planeList"].empty()) SpecialEffects::showItemGot(reply["planeList"]);
            if (!reply["addItems"].empty()) SpecialEffects::showItemGot(reply["addItems"]);
            Global::UIPushNotice(Notice::GIFT_USE_SUCCESS);
            btnClose();
        });
    }

    void sendGet() {
        // The caller does not pass the prize's code, so it is looked up as the first task on the
        // grand prize page of the last day.
        const Int lastDay = SevenActState::TASK_DAYS;
        SevenActController::Days days = SevenActController::getSevenActRecordFromTemp(lastDay);
        // Refers into `days`, which must therefore stay a named local until the id has been read.
        const std::vector<SevenActController::Task>& prizes = days[lastDay][SevenActState::PAGE_GRAND_PRIZE].tasks;
        // Without a prize there is no code to send, so the claim ends here and the screen stays
        // open.
        if (prizes.empty()) return diagnostic("the first week has no grand prize on day {}", lastDay);
        const Int prize = prizes.front().row.id();
        send("SevenAct_Get", {{"code", prize}, {"index", _chosen - 1}}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["planeList"]);
            btnClose();
            Global::UIPushNotice(Notice::RED_PLANE_GOT);
        });
    }

    // Unlike the other two ways of taking, this one sends the claim without asking first.
    void takeNthDay() {
        if (_chosen == 0) return void(Message::show(L(1416)));
        const Int day = _param["_day"].toInt();
        // A failure that carries a refusal is a clear no. One without it leaves open whether the
        // claim went through, so it is only remembered, and `refreshUI` decides once the player's
        // state is known.
        send(
            "Activity_NthDayReward", {{"day", day}, {"index", _chosen - 1}},
            [this, day](const Value& reply) {
                // The notice waits for the item display to call back, by which time this screen
                // has been closed; the callback therefore holds only the day and calls a static
                // function.
                SpecialEffects::showItemGot(reply["planeList"], [day] { tellDayTaken(day); });
                btnClose();
                Dialogs::closeDialog("SecondDayReward");
            },
            [this](const Value& refusal) { _claimLost = !refusal.isPresent(); });
    }

    static void tellDayTaken(Int day) {
        // Day 2 has a notice of its own; any other day is reported as the eighth.
        Global::UIPushNotice(day == 2 ? Notice::SECOND_DAY_REWARD_CHANGE : Notice::EIGHTH_DAY_REWARD);
    }

    // Drawn again once the check after a lost claim of the day's plane has read the player anew: a claim that went
    // through ends as one answered, the check having shown the plane it brought.
    void refreshUI() override {
        const Int day = _param["_day"].toInt();
        // The flag is cleared as it is read, so one lost claim is settled once and ordinary
        // redraws do nothing. If the gift turns out not to be taken, the screen stays open and the
        // player can try again.
        if (!std::exchange(_claimLost, false) || !ActivityController::isGetNthDayReward(day)) return;
        tellDayTaken(day);
        btnClose();
        Dialogs::closeDialog("SecondDayReward");
    }

    void btnClose() { close(); }

    struct Offer {
        Row plane;
        Int num = 0;
    };

    Int _from = OPEN_FROM_4, _type = _type1;
    // In the order of the gift's list; `_chosen` points into this in the plane hall and into
    // `_items` otherwise.
    std::vector<Offer> _planes;
    std::vector<Goods> _items;
    bool _isFragments = false;
    Int _chosen = 0; ///< From 1; 0 while nothing is chosen.
    bool _claimLost = false;
    // Set by `showPlanes` and null in the item view, so only the plane path may use it. The widget
    // belongs to "Panel_2", to which it was added.
    HangarShowcase* _showcase = nullptr;
};

const ScreenEntry<GiftSelectedUI> entry{"GiftSelectedUI",
                                        {.layout = "GiftSelectedUI_1", .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
