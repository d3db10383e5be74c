/*
 * Draws the resource war screen: a strip of tabs, one for each kind of stage, over a panel with
 * the stages of the chosen kind. The tab list is rebuilt from WarController, and drawing the
 * chosen tab's cell is also what fills the stage panel, so redrawing the strip renews both. The
 * panel starts fights and sweeps itself and asks the screen through a callback whether its kind is
 * still open. Both kinds of sweep end in a success notice, which the screen answers by redrawing
 * the strip and, with it, the panel.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/BagController.h"
#include "app/controller/WarController.h"
#include "app/data/PlayerData.h"
#include "app/data/ResourceWarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/core/Unlock.h"
#include "app/manager/util/SpecialEffects.h"

#include <algorithm>

namespace sortie {
namespace {

/// What the battles report for a won fight; a sweep claims the same.
constexpr Int WIN_CODE = 888;
constexpr Color chosenTimes{255, 203, 3};
constexpr Color lowLevelTint{120, 120, 120};
constexpr float outlineWidth = 2;
/// With more stages than fit, the list shows its far end, where the hardest open ones are.
constexpr std::size_t cellsInView = 7;

// The tab must hold at least one stage: begin() is dereferenced without a check. Texts and limits
// that belong to the whole kind are read from this first row.
const ResourceWarStage& firstStage(const ResourceWarTab& tab) {
    return tab.stages.begin()->second;
}

// The level a kind asks for stands in its first stage's row; the single stages have their own
// limit in limitLv, which drawStage checks.
Int levelOfKind(const ResourceWarTab& tab) {
    return firstStage(tab).row["resLimit"].toInt();
}

/// Whether a fight of that stage may start; says why not. Without a free or bought fight it buys the next reset.
bool isCanFight(Row stage) {
    switch (WarController::isCanFight(stage)) {
    case ResourceFightRefusal::none: return true;
    case ResourceFightRefusal::previousNotCleared:
        Message::show(L(11012, {SQL::getResourceWar(stage["lastId"])["des"].toText()}));
        return false;
    case ResourceFightRefusal::noResetsLeft: UIHelper::isGuideToRecharge(L(111147)); return false;
    case ResourceFightRefusal::tooFewDiamonds: UIHelper::isGuideToRecharge(L(10025), true); return false;
    }
    // A value outside the cases above counts as a refusal, so no fight starts on it.
    return false;
}

/// The goods that a stage sweep brought: the shown drop, with the code and type of an item the reply updated.
Goods sweptGoods(Row stage, const Value& reply) {
    // The loop replaces only code and type, so the amount remains that of dropShow. With several
    // updated items the last one wins: codes 5 and then 7 give the shown amount of item 7.
    Goods goods = Goods::from(stage["dropShow"]);
    if (reply["updateItems"].empty()) return goods;
    for (const Value& item : reply["updateItems"]) {
        goods.code = item["code"].toInt();
        goods.type = item["type"].toInt();
    }
    return goods;
}

/// The stages of one kind by difficulty: those that can be reached, the next one, and a tip while more lie beyond.
class ResourceWarSelect final : public Component {
public:
    ResourceWarSelect() : Component("ResourceWarSelect") {}

    void show(const ResourceWarTab& tab, int tabIndex) {
        // The same kind drawn again, after a fight or a sweep, stays where the player left it.
        _keepsPlace = tabIndex == _pIndex && !_stages.empty();
        // Must come after the comparison above, which needs the old index and the old rows. The
        // index alone would not do: it starts at 0, so a first showing of tab 0 would pass for a
        // redraw if the empty _stages did not tell them apart.
        _pIndex = tabIndex;
        _stages.clear();
        for (const auto& [degree, stage] : tab.stages) _stages.push_back(stage.row);
        refreshUI();
    }

    /// The screen says which kind the panel shows, and whether it is open by now.
    std::function<bool(int tabIndex)> isTabOpen;

private:
    void refreshUI() override {
        // front() below needs at least one row. The record is looked up by the type of that first
        // row, so all rows are taken to be of one kind.
        if (_stages.empty()) return;
        const ResourceWarRecord& record = ResourceWarData.getResourceData(_stages.front()["type"].toInt());
        _warCellNum = WarController::countShownStages(_stages, record);

        ListView& list = get<ListView>("lsv_center");
        // Read before the list is cleared, so that the place can be put back once the new cells
        // are in.
        const Vec2 place = list.scrolled();
        list.clearItems();
        for (std::size_t index = 0; index < _warCellNum; ++index)
            drawStage(list.pushItem(layout().instantiate("pnl_cell_right")), _stages[index], index + 1, record);
        // The tip cell comes only while stages remain hidden: 5 shown out of 8 give five cells and
        // the tip, 8 out of 8 give no tip.
        if (_warCellNum < _stages.size()) list.pushItem(layout().instantiate("pnl_cell_next"));

        const bool isGuiding = GuideManager::isGuideStart();
        // During the guide the list can't be dragged, which keeps the first stage's fight button,
        // the one the guide step points at, where it is.
        list.setTouchEnabled(!isGuiding);
        if (isGuiding && !list.items().empty()) addStepUI("Btn_fight", list.items().front()->button("btn_fight"));
        // The tip cell is not counted here: 7 shown stages and a tip still keep the place, while 8
        // stages scroll to the end even on a redraw.
        if (_warCellNum > cellsInView)
            list.scrollToEnd(.3);
        else
            list.scrollTo(_keepsPlace ? place : Vec2{});
    }

    void drawStage(Widget& cell, Row stage, std::size_t position, const ResourceWarRecord& record) {
        const bool isLevelEnough = PlayerData.lv >= stage["limitLv"].toInt();
        const bool reachable = WarController::isReachable(stage, record);
        // A stage counts as cleared by comparing ids, which works only while ids within a kind
        // grow with difficulty. With a highest id of 103, stage 103 is cleared and 104 is not.
        const bool cleared = record.highestId >= stage.id();
        const Goods drop = Goods::from(stage["dropShow"]);
        const auto item = BagController::getItemRecordFromAllTblByCodeType(drop.code, drop.type);

        cell.widget("img_pass").setVisible(cleared);
        cell.label("lbl_degreeLv").setText(stage["des"].toText());
        cell.label("lbl_limitLv").setText(L(12004, {stage["limitLv"]})).setVisible(!isLevelEnough);
        cell.image("img_dropItem_1")
            .setPicture(BagController::getGoodsIconPathByType(item.row["picture"], item.goodsType));
        cell.label("lbl_limitLv_0_0").setText(TaskCodeHelp::formatNum(drop.num));
        cell.image("img_dropItem_2")
            .setPicture(fmt::format("ui/icon/Airline_{}.png", position))
            .setColor(isLevelEnough ? Color::white() : lowLevelTint);
        cell.widget("img_lock").setVisible(!isLevelEnough);

        Button& fight = cell.button("btn_fight");
        // Level and reachability are kept apart: too low a level disables the button, while an
        // unreachable stage only loses its brightness. The tap then still arrives at btnFight,
        // where isCanFight tells the player the reason.
        fight.setEnabled(isLevelEnough).setBright(reachable);
        const Int kind = stage["type"].toInt();
        const auto price = ResourceWarData.getCostByType(kind);
        const bool buysReset = WarController::isResetBuy(stage, record);
        // The diamond mark needs both a reset to buy and a known price. The price label is set
        // either way and reads 0 without a price.
        cell.widget("img_diom").setVisible(buysReset && price.has_value());
        cell.label("lbl_time_0").setText(price.value_or(0));
        cell.button("btn_sweep").setBright(reachable && cleared);

        // The handlers keep the id, not the row, and look the row up again when tapped.
        const Int id = stage.id();
        onTap(fight, Sound::baseButton, [this, id] { btnFight(id); });
        onTap(cell.button("btn_sweep"), Sound::baseButton, [this, id] { btnSweep(id); });
    }

    void btnFight(Int id) {
        const Row stage = SQL::getResourceWar(id);
        if (!isCanFight(stage)) return;
        GuideManager::countOn("ResourceWar");
        // A callback that was never set counts as a closed tab. The answer is worked out at the
        // tap, since the drawn tab may be from an earlier day.
        if (!isTabOpen || !isTabOpen(_pIndex)) return void(Message::show(L(12003)));
        BattleManager.enterActivity(id, stage["skyType"].toInt());
    }

    void btnSweep(Int id) {
        if (!Unlock::isResourceSweep()) return;
        const Row stage = SQL::getResourceWar(id);
        // Only a cleared stage can be swept: the highest cleared id itself passes, the one after
        // it gets the message.
        if (id > ResourceWarData.getHighestId(id)) return void(Message::show(L(111415)));
        if (!isCanFight(stage)) return;
        // The reply handler holds nothing but the id, so it does not depend on this panel. The
        // notice at its end makes the screen redraw the counts and stages.
        send("ResourceWar_Fight", {{"code", id}, {"isWin", WIN_CODE}}, [id](const Value& reply) {
            SpecialEffects::showItemGot(std::vector<Goods>{sweptGoods(SQL::getResourceWar(id), reply)});
            Global::UIPushNotice(Notice::RESOURCE_FIGHT_SUCCESS);
        });
    }

    int _pIndex = 0;
    bool _keepsPlace = false;
    std::vector<Row> _stages;
    std::size_t _warCellNum = 0;
};

/// The resource war: the kinds of stage as tabs, open on their weekdays, over the stages of the chosen one.
class ResourceWar final : public Screen {
    void controlRegister() override {
        onTap("btn_close", Sound::windowClose, [this] {
            GuideManager::count();
            close();
        });
        onTap("btn_sweep", Sound::windowClose, [this] { btnOneKeySweep(); });
        strip().onScroll([this] { refreshArrows(); });
    }

    void noticeRegister() override {
        on(Notice::RESOURCE_FIGHT_SUCCESS, [this] { afterFight(); });
    }

    void onEnter() override {
        // The empty list is how refreshData recognises an entry: with no earlier choice to look
        // for, it falls back to index 0.
        _tabs.clear();
        refresh();
    }

    /// On entry the first kind is chosen. A redraw, as the day's refresh makes, keeps the kind that the player chose
    /// while it is still open; the new day's weekday may have closed it.
    void refreshData() override {
        // Taken before _tabs is replaced, and by type, since a kind may change its position. If
        // type 3 was chosen at index 0 and now stands open at index 2, the index becomes 2; if it
        // is closed or gone, 0.
        const std::optional<Int> chosen = _tabs.empty() ? std::nullopt : std::optional(_tabs[_curSelectIndex].type);
        _tabs = WarController::formatResourceWarData();
        const auto same = std::ranges::find(_tabs, chosen, [](const ResourceWarTab& tab) { return tab.type; });
        _curSelectIndex = same != _tabs.end() && same->isOpen ? static_cast<int>(same - _tabs.begin()) : 0;
    }

    void refreshUI() override {
        strip().setItems(_tabs.size(), [this](Widget& cell, int index) { drawTab(cell, index); });
        refreshArrows();
    }

    void drawTab(Widget& cell, int index) {
        const ResourceWarTab& tab = _tabs[index];
        const Row first = firstStage(tab).row;
        const bool isChosen = index == _curSelectIndex;
        cell.label("lbl_name").setText(first["name"].toText());
        Image& icon = cell.image("img_icon");
        icon.setPicture(Asset::getResourceWarIcon(first["bgImage"])).setGrey(!tab.isOpen);
        Label &times = cell.label("lbl_times"), &days = cell.label("lbl_days");
        times.setOutline(Colors::outline_black, outlineWidth).setVisible(tab.isOpen);
        days.setOutline(Colors::outline_black, outlineWidth).setVisible(!tab.isOpen);
        if (tab.isOpen)
            times.setText(timesText(tab)).setColor(isChosen ? chosenTimes : Color::white());
        else
            days.setText(L(11010, {tab.openDes}));
        cell.widget("img_choose").setVisible(isChosen);
        cell.button("btn_tab").setBright(!isChosen);
        onTap(cell.button("btn_tab"), Sound::tabSwitch, [this, index] { btnTab(index); });
        // The stage panel has no redraw call of its own in this class; it follows the drawing of
        // the chosen cell, whether from setItems, reload or reloadCell.
        if (isChosen) showStages(index);
    }

    static std::string timesText(const ResourceWarTab& tab) {
        const ResourceWarRecord& record = ResourceWarData.getResourceData(tab.type);
        // The first line that applies wins: a level too low hides any counts, then come free
        // fights, then the record's times, then resets left. With free 0, times 2 and one reset
        // left, the text names the 2.
        if (PlayerData.lv < levelOfKind(tab)) return L(1622, {levelOfKind(tab)});
        if (record.free > 0) return L(110185, {record.free});
        if (record.times > 0) return L(110190, {record.times});
        if (const Int left = WarController::getResetTimes(tab.type).left; left > 0) return L(110188, {left});
        return L(110189);
    }

    void showStages(int index) {
        // The panel is embedded once, at the first drawing of a chosen tab, and reused for the
        // other kinds.
        if (!_select) {
            _select = embed<ResourceWarSelect>("lsv_center");
            _select->isTabOpen = [this](int tab) { return isOpenNow(tab); };
        }
        _select->show(_tabs[index], index);
        label("lbl_tips").setText(firstStage(_tabs[index]).row["tips"].toText());
    }

    /// The weekday may have turned since the screen opened.
    bool isOpenNow(int index) const {
        // Builds the list anew without touching _tabs, and matches by type because positions in
        // the two lists may differ. The index must be one of the present _tabs.
        const std::vector<ResourceWarTab> fresh = WarController::formatResourceWarData();
        const auto same = std::ranges::find(fresh, _tabs[index].type, &ResourceWarTab::type);
        return same != fresh.end() && same->isOpen;
    }

    void btnTab(int index) {
        const ResourceWarTab& tab = _tabs[index];
        if (!tab.isOpen) return void(Message::show(L(12003)));
        if (PlayerData.lv < levelOfKind(tab)) return void(Message::show(L(1622, {levelOfKind(tab)})));
        if (index == _curSelectIndex) return;
        // The new index is stored before either cell is redrawn, because drawTab compares with it:
        // the previous cell then loses its mark, and the new one gains it and fills the panel.
        const int previous = std::exchange(_curSelectIndex, index);
        strip().reloadCell(previous);
        strip().reloadCell(index);
    }

    void btnOneKeySweep() {
        if (!Unlock::isResourceOneKeySweep()) return;
        send("ResourceWar_Sweep", Value::map(), [](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"]);
            Global::UIPushNotice(Notice::RESOURCE_FIGHT_SUCCESS);
        });
    }

    void afterFight() {
        // The tabs are not rebuilt here, so the chosen kind stays chosen and only its count is
        // renewed. The list must not be empty.
        ResourceWarTab& chosen = _tabs[_curSelectIndex];
        if (chosen.isOpen) chosen.leftTimes = WarController::getLeftTimesOfResourceFight(chosen.type);
        strip().reload();
    }

    void refreshArrows() {
        TaskCodeHelp::showStripArrows(strip(), static_cast<int>(_tabs.size()), widget("btn_L"), widget("btn_R"));
    }

    RecyclingView& strip() { return get<RecyclingView>("lsv_left"); }

    std::vector<ResourceWarTab> _tabs;
    // Always an index into _tabs, so the two have to be changed together, as refreshData does.
    int _curSelectIndex = 0;
    Handle<ResourceWarSelect> _select;
};

const ScreenEntry<ResourceWar> entry{
    "ResourceWar", {.layout = "Airline", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
