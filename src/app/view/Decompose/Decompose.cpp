/*
 * Lists the things of one kind that can be recycled or reborn, lets the player mark them, and
 * hands the chosen records to the confirming screen. A tab change goes through btnType, which sets
 * the kind, reloads the list and redraws the widgets. Marks are indexes into the current list, so
 * they are cleared at each reload and turned into records before leaving. Rebirth kinds use a
 * second grid and take one record at a time, without marks. When the confirming screen reports
 * success by notice, btnType runs again and the list is read afresh.
 */
#include "app/view/Decompose/Decompose.h"

#include "app/controller/DecomposeController.h"
#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/data/MilitaryBaseData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/Store/ShopsLead.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

#include <set>

namespace sortie {
namespace {

using namespace DecomposeController;

constexpr int helpRow = 12;
// The test against this is strict: a grade 4 thing goes straight on, a grade 5 one is asked about.
constexpr Int highGrade = 4;
/// Kinds whose grids end in two blank cells, which keep the last row clear of the grade panel.
constexpr std::size_t blankCells = 2;
/// A longer list of those kinds does not rest at its very end, but glides back that far from it.
constexpr std::size_t shortList = 6;
constexpr float endGlide = 54;
constexpr double endGlideSeconds = 0.1;

/// The tabs in the order of the strip.
struct Tab {
    Int kind;
    Int caption;
    bool hasToggle;
    bool hasGradePanel;
};
constexpr Tab tabs[] = {{G_TYPE_2, 26002, true, true},   {G_TYPE_3, 26003, false, false},
                        {G_TYPE_8, 111324, false, true}, {G_TYPE_1, 26001, false, true},
                        {G_TYPE_4, 26004, false, false}, {G_TYPE_5, 110362, true, true},
                        {G_TYPE_6, 26005, false, true},  {G_TYPE_7, 26006, false, true}};

// The kind must have an entry in tabs, since the search result is dereferenced directly.
const Tab& tabOf(Int kind) {
    return *std::ranges::find(tabs, kind, &Tab::kind);
}

/// What a kind says when it is empty, and the shop that its store button opens.
struct KindTexts {
    Int empty;
    Int store;
    // Null for the kinds without a shop; refreshUI then hides the store button and btnToStore does
    // nothing.
    void (*shop)(const Value&);
};
KindTexts textsOf(Int kind) {
    switch (kind) {
    case G_TYPE_1: return {101535, 4046, ShopsLead::btnEquipShop};
    case G_TYPE_2: return {101533, 4042, ShopsLead::btnMysShop};
    case G_TYPE_3: return {101534, 0, nullptr};
    case G_TYPE_4: return {101536, 0, nullptr};
    case G_TYPE_5: return {101532, 4042, ShopsLead::btnMysShop};
    case G_TYPE_6: return {101538, 4047, ShopsLead::btnBattlefieldStore};
    case G_TYPE_7: return {101532, 4047, ShopsLead::btnBattlefieldStore};
    default: return {111326, 111325, ShopsLead::btnTacticShop};
    }
}

struct GradeButton {
    std::string_view name;
    Int grade;
};
// Slot n here and slot n of gradeImages belong together: initWidget puts the picture for grade 5
// on Image_1, and so on down to grade 2.
constexpr GradeButton gradeButtons[] = {{"Button_A", 5}, {"Button_B", 4}, {"Button_C", 3}, {"Button_D", 2}};
constexpr std::string_view gradeImages[] = {"Image_1", "Image_1_0", "Image_1_0_0", "Image_1_0_0_0"};

// The two rebirth kinds and tactics get no blank cells. With blanks, a list of 5 candidates
// becomes a grid of 7 cells, and reloadCell must leave the last two empty.
bool endsInBlanks(Int kind) {
    return kind != G_TYPE_3 && kind != G_TYPE_4 && kind != G_TYPE_8;
}

// Kinds whose records hold a Plane, UAVs included; reloadCell relies on this before showUnit takes
// the Plane out of the variant.
bool listsUnits(Int kind) {
    return kind == G_TYPE_2 || kind == G_TYPE_3 || kind == G_TYPE_6;
}

/// The planes that the military bases hold: posted in the player's bases or parked on their tarmac.
std::set<Int> patrolSet() {
    std::set<Int> ids = MilitaryBaseData.battlePlanes;
    ids.insert(MilitaryBaseData.militaryBaseTarmacPlanes.begin(), MilitaryBaseData.militaryBaseTarmacPlanes.end());
    return ids;
}

/// Turns surplus planes, UAVs, parts, materials, fragments and tactics back into resources. Opened with a kind, or
/// with nothing for the first tab.
class DecomposeScreen final : public Screen {
    void initWidget() override {
        for (std::size_t slot = 0; slot < std::size(gradeButtons); ++slot)
            image(gradeImages[slot]).setPicture(Asset::getItemGrade(gradeButtons[slot].grade));
    }

    void controlRegister() override {
        onTap("btn_decompose", Sound::baseButton, [this] { btnDecompose(); });
        onTap("btn_tustore", Sound::baseButton, [this] { btnToStore(); });
        onTap("Button_have", Sound::baseButton, [this] { btnRemoveOnPlane(); });
        for (const auto& [name, grade] : gradeButtons)
            onTap(name, Sound::baseButton, [this, grade] { btnChoice(grade); });
        bindHelp("btn_help", Sound::baseButton, L(50013), helpRow);
        RecyclingView& strip = get<RecyclingView>("lsv_title");
        strip.onScroll([this] { showArrows(); });
        get<RecyclingView>("lsv_title_0").onScroll([this] { glideBackFromEnd(); });
    }

    void noticeRegister() override {
        on(Notice::UPDATE_DECOMPOSE_INFO, [this](const Value& kind) {
            TaskCodeHelp::playAniAfterReaserach(layout(), isRebirth(kind.toInt()) ? TaskCodeHelp::Stamp::Reborn
                                                                                  : TaskCodeHelp::Stamp::Decompose);
            // The notice comes from the confirming screen after its data is updated. Reloading
            // drops the recycled records and the old marks, whose indexes would otherwise point at
            // other things.
            btnType(kind.toInt(), false);
        });
    }

    void onEnter() override {
        const Int asked = _param.toInt();
        // An unknown kind opens the planes' tab. The filter flag must be set before btnType,
        // because refreshData passes it to candidates.
        _curType = isKind(asked) ? asked : G_TYPE_2;
        _isOnPlaneRemoved = true;
        btnType(_curType, false);
    }

    // ---- The list

    void refreshData() override {
        // Marks are positions in _curList, so they cannot outlive it. A mark on index 3 would
        // select whatever the new list holds there.
        _selectList.clear();
        _patrol = patrolSet();
        _curList = candidates(_curType, _isOnPlaneRemoved);
    }

    /// In the formation, or a plane on a base or on the tarmac. Parts count their ids apart from planes.
    bool isBusy(const DecomposeCandidate& entry) const {
        // The type test matters: a part with id 7 is not busy just because plane 7 is on patrol.
        return entry.place() != 0 || (std::holds_alternative<Plane>(entry.record) && _patrol.contains(entry.id()));
    }

    void refreshUI() override {
        const KindTexts texts = textsOf(_curType);
        fillList("lsv_title", tabs, [this](Widget& cell, const Tab& tab) {
            Button& button = cell.button("btn_tab");
            button.setText(L(tab.caption));
            button.setBright(tab.kind != _curType);
            button.setTextColor(tab.kind == _curType ? Colors::btn_highlight : Colors::btn_normal);
            // The tab change plays its own sound.
            onTap(button, Sound::none, [this, kind = tab.kind] { btnType(kind, true); });
        });
        showArrows();

        const bool isRebirthList = isRebirth(_curType);
        const std::size_t count = _curList.size() + (endsInBlanks(_curType) ? blankCells : 0);
        for (const char* name : {"lsv_title_0", "lsv_title_0_0"}) {
            RecyclingView& grid = get<RecyclingView>(name);
            // Exactly one grid is visible: lsv_title_0_0 for rebirth, lsv_title_0 otherwise. The
            // string_view makes this compare the text and not the pointers.
            grid.setVisible((name == std::string_view("lsv_title_0_0")) == isRebirthList);
            grid.setItems(count, [this](Widget& cell, int index) { reloadCell(cell, index); });
        }
        button("btn_tustore").setText(texts.store != 0 ? L(texts.store) : "");
        button("btn_tustore").setVisible(texts.shop != nullptr);
        widget("img_none").setVisible(_curList.empty());
        label("lbl_none").setText(L(texts.empty));
        button("Button_have").setBright(_isOnPlaneRemoved);
        widget("img_have").setVisible(_isOnPlaneRemoved);
    }

    RecyclingView& shownGrid() { return get<RecyclingView>(isRebirth(_curType) ? "lsv_title_0_0" : "lsv_title_0"); }

    void glideBackFromEnd() {
        RecyclingView& grid = get<RecyclingView>("lsv_title_0");
        // An offset of 0 is the end of the list. With 6 candidates or fewer nothing moves; with 7
        // the grid glides to -54, and because that is no longer 0, later scroll events return
        // here.
        if (!endsInBlanks(_curType) || _curList.size() <= shortList || grid.contentOffset().y != 0) return;
        grid.setContentOffset({grid.contentOffset().x, -endGlide}, endGlideSeconds);
    }

    void showArrows() {
        const ScrollView& strip = get<ScrollView>("lsv_title");
        // With a scroll range of 300, position 0 shows only the right arrow, 300 only the left
        // one, and anything between shows both.
        widget("btn_L").setVisible(strip.scrolled().x > 0);
        widget("btn_R").setVisible(strip.scrolled().x < strip.scrollRange().x);
    }

    // ---- Cells

    void reloadCell(Widget& cell, int index) {
        // False for the trailing blanks: with 5 candidates, indexes 5 and 6 hide all three panels
        // and return before _curList is read.
        const bool exists = index < std::ssize(_curList);
        Widget& planeCell = cell.widget("pnl_plane");
        Widget& itemCell = cell.widget("pnl_item");
        Widget& tacticCell = cell.widget("pnl_tactic");
        planeCell.setVisible(exists && listsUnits(_curType));
        tacticCell.setVisible(exists && _curType == G_TYPE_8);
        itemCell.setVisible(exists && !listsUnits(_curType) && _curType != G_TYPE_8);
        if (!exists) return;
        const DecomposeCandidate& entry = _curList[index];
        if (listsUnits(_curType))
            showUnit(planeCell, entry, index);
        else if (_curType == G_TYPE_8)
            showTactic(tacticCell, entry, index);
        else
            showItem(itemCell, entry, index);
    }

    void showSelect(Widget& cell, int index) {
        Button& select = cell.button("btn_select");
        const bool marked = _selectList.contains(index);
        select.setPictures(marked ? Asset::BT_CHOOSED : Asset::BT_CHOOSE,
                           marked ? Asset::BT_CHOOSE : Asset::BT_CHOOSED);
        select.image("img_tick").setVisible(marked);
        // The tap captures the position and not the record, so it is valid as long as the list
        // stays the same; a reload binds the cells again.
        onTap(select, Sound::baseButton, [this, index] { btnSelect(index); });
    }

    // A rebirth cell acts at once on its own record, while the others only toggle a mark for
    // btnDecompose to collect.
    void showActions(Widget& cell, int index) {
        const bool isRebirthList = isRebirth(_curType);
        cell.widget("btn_select").setVisible(!isRebirthList);
        cell.widget("btn_relife").setVisible(isRebirthList);
        if (isRebirthList)
            onTap(cell.widget("btn_relife"), Sound::baseButton, [this, index] { btnRelife(index); });
        else
            showSelect(cell, index);
    }

    void showUnit(Widget& cell, const DecomposeCandidate& entry, int index) {
        const Plane& unit = std::get<Plane>(entry.record);
        // Planes and UAVs share the Plane record but have separate tables, so the code must be
        // looked up in the right one.
        const Row row = unit.isUAV() ? SQL::getUAV(unit.code) : SQL::getPlane(unit.code);
        showGradeName(cell.label("txt_name"), row);
        PlaneController::showType(cell.label("lbl_planeform"), unit.isUAV() ? PLANE_TYPE::WRJ : unit.subtype);
        cell.label("txt_level").setText(unit.lv);
        cell.label("txt_reform").setText("+" + std::to_string(unit.reformLv));
        Label& status = cell.label("txt_xunchazhong");
        const bool onPatrol = _patrol.contains(unit.id);
        status.setVisible(onPatrol || unit.place != 0);
        // Patrol wins over formation when a plane is in both: it gets text 111365, and 111366 is
        // left for place alone.
        if (status.visible()) status.setText(L(onPatrol ? 111365 : 111366));
        PlaneCell& portrait =
            PlaneCell::in(cell.widget("pnl_cell"), unit.isUAV() ? PlaneCell::TYPE_10 : PlaneCell::TYPE_8);
        portrait.show(unit);
        if (!unit.isUAV()) PlaneController::checkPlaneLinkVisible(portrait);
        showActions(cell, index);
    }

    void showItem(Widget& cell, const DecomposeCandidate& entry, int index) {
        cell.widget("txt_xunchazhong").setVisible(false);
        if (_curType == G_TYPE_4) {
            const Equipment& part = std::get<Equipment>(entry.record);
            const Row row = SQL::getEquip(part.code);
            showGradeName(cell.label("txt_name"), row);
            cell.label("txt_type").setText(EquipController::getTypePosByEquipType(row["type"].toInt()));
            cell.label("Text_21").setText(L(26018));
            cell.label("txt_level").setText(part.lv);
            cell.label("Text_22").setText(L(26019));
            cell.label("txt_reform").setText("+" + std::to_string(part.transformLv));
            EquipController::createEquipCell(cell.widget("img_pic"), part);
        } else {
            const BagItem& item = std::get<BagItem>(entry.record);
            // reloadCell sends only kinds 1, 4, 5 and 7 here and 4 is handled above, so the last
            // branch is G_TYPE_7.
            const Row row = _curType == G_TYPE_1   ? SQL::getEquipMaterial(item.code)
                            : _curType == G_TYPE_5 ? SQL::getPlaneFragment(item.code)
                                                   : SQL::getUAVFragment(item.code);
            showGradeName(cell.label("txt_name"), row);
            cell.label("txt_type").setText(_curType != G_TYPE_1 ? L(110151) : L(row["subType"] == 2 ? 26023 : 26022));
            cell.label("Text_21").setText(L(26020));
            // Grade names are consecutive texts: grade 3 gives 111299.
            cell.label("txt_level").setText(L(111296 + entry.grade)).setTextColor(Colors::ofGrade(entry.grade));
            cell.label("Text_22").setText(L(26021));
            cell.label("txt_reform").setText(item.num);
            BagController::createItemCellByCode(cell.widget("img_pic"), {item.code, item.type, item.num},
                                                {.count = ""});
        }
        showActions(cell, index);
    }

    void showTactic(Widget& cell, const DecomposeCandidate& entry, int index) {
        const Tactic& tactic = std::get<Tactic>(entry.record);
        Label& name = cell.label("txt_name");
        name.setText(tactic.row["name"].toText()).setTextColor(EquipController::getEquipMaterialColor(tactic.grade));
        cell.label("txt_level").setText(tactic.lv);
        // A tactic that is drawn but not yet assembled has no upgrade row: its count stands alone.
        const Row upgrade = SQL::getPlayerSkillUpgrade(tactic.grade, tactic.lv);
        const Int cost = upgrade ? upgrade["costNum"].toInt() : 0;
        const bool hasRow = bool(upgrade);
        cell.label("lbl_number2").setText(hasRow ? L(111328, {tactic.num, cost}) : std::to_string(tactic.num));
        // Without an upgrade row the bar is empty; a cost of 0 fills it and avoids dividing by
        // zero. Otherwise 3 of 12 gives 25 percent, and 15 of 12 is capped at 100.
        const double share = !hasRow ? 0 : cost == 0 ? 1 : std::min(1.0, double(tactic.num) / double(cost));
        cell.get<ProgressBar>("bar_1").setPercent(100 * share);
        BagController::createItemCellByCode(cell.widget("img_pic"), {tactic.code, TOOL_TYPE::TACTIC, 1}, {.count = ""});
        showSelect(cell, index);
    }

    // ---- Marking

    void btnSelect(int index) {
        if (index >= std::ssize(_curList)) return;
        if ((_curType == G_TYPE_2 || _curType == G_TYPE_3) && isBusy(_curList[index]))
            return void(Message::show(L(111367)));
        if (!_selectList.erase(index)) _selectList.insert(index);
        shownGrid().reloadCell(index);
    }

    /// White candidates go with every grade from the first press until the next tab change.
    void btnChoice(Int grade) {
        if (!_tGrade.erase(grade)) _tGrade.insert(grade);
        for (const auto& [name, each] : gradeButtons) button(name).setBright(!_tGrade.contains(each));
        // Marks are rebuilt from the grades alone, so ones set by hand are lost. Pressing Button_A
        // and then Button_B marks grades 5, 4 and white; pressing Button_A again leaves 4 and
        // white.
        _selectList.clear();
        _tGrade.insert(ITEM_QUALITY::WHITE);
        for (int index = 0; index < std::ssize(_curList); ++index) {
            const DecomposeCandidate& entry = _curList[index];
            if (!_tGrade.contains(entry.grade)) continue;
            // A busy plane is passed over silently here, where a tap on it would show a message.
            if (_curType == G_TYPE_2 && isBusy(entry)) continue;
            _selectList.insert(index);
        }
        TaskCodeHelp::reloadList(shownGrid());
    }

    void btnDecompose() {
        if (_selectList.empty()) return void(Message::show(L(26011)));
        DecomposeChoice choice{.kind = _curType};
        // Records are copied out because the indexes mean nothing to the next screen. The set is
        // sorted, so they keep the order of the list.
        for (const int index : _selectList) choice.records.push_back(_curList[index]);
        ensure(choice);
    }

    void btnRelife(int index) {
        if (index >= std::ssize(_curList)) return;
        const DecomposeCandidate& entry = _curList[index];
        if (isBusy(entry)) return void(Message::show(L(111367)));
        // Null for a plane, which skips the test. A part at level 1 with no experience and no
        // transform has had nothing put into it and is refused; with 10 experience it goes on.
        if (const auto* part = std::get_if<Equipment>(&entry.record);
            part && part->lv == 1 && part->exp == 0 && part->transformLv == 0)
            return void(Message::show(L(26012)));
        ensure({.kind = _curType, .records = {entry}});
    }

    /// Orange and red things are asked about first.
    void ensure(const DecomposeChoice& choice) {
        // Captures the choice by value, because the confirm dialog may call this after the
        // caller's local choice is gone.
        const auto openEnsure = [this, choice] { open("DecomposeEnsure", {.data = choice}); };
        const bool isPrecious =
            std::ranges::any_of(choice.records, [](const auto& entry) { return entry.grade > highGrade; });
        if (!isPrecious) return openEnsure();
        confirm(L(8009), L(26017), openEnsure);
    }

    void btnRemoveOnPlane() {
        // Goes through btnType and not a plain refresh, so chosen grades are cleared too and the
        // grid returns to its start.
        _isOnPlaneRemoved = !_isOnPlaneRemoved;
        btnType(_curType, true);
    }

    void btnType(Int kind, bool withSound) {
        if (withSound) Music::playEffect(Sound::tabSwitch);
        const Tab& tab = tabOf(kind);
        widget("pnl_choice").setVisible(tab.hasGradePanel);
        widget("Button_have").setVisible(tab.hasToggle);
        // Kinds of three grade buttons leave out the green one.
        const bool hasGreen = kind != G_TYPE_6 && kind != G_TYPE_7 && kind != G_TYPE_8;
        widget("Button_D").setVisible(hasGreen);
        // The kind has to be set before refreshData, which reads it to load the list, and
        // refreshUI needs that list for its cells. Scrolling comes last, once the grid for the new
        // kind is filled.
        _curType = kind;
        // Grades are cleared together with the buttons' state; otherwise a button could look
        // unpressed while its grade still counted.
        _tGrade.clear();
        for (const auto& [name, grade] : gradeButtons) button(name).setBright(true);
        refreshData();
        refreshUI();
        shownGrid().scrollToStart();
    }

    void btnToStore() {
        if (const auto shop = textsOf(_curType).shop) shop({});
    }

    Int _curType = G_TYPE_2;
    std::vector<DecomposeCandidate> _curList;
    std::set<int> _selectList;
    std::set<Int> _tGrade, _patrol;
    bool _isOnPlaneRemoved = true;
};

// openOn shows the screen by this name, so the two texts must stay the same.
const ScreenEntry<DecomposeScreen> entry{
    "Decompose", {.layout = "Decompose", .banner = true, .footer = false, .background = Background::common}};

void openOn(Int kind) {
    Dialogs::showDialog("Decompose", {.param = kind});
}

// The jump's value is ignored: the target function alone fixes the kind.
const GoToEntry toPlanes{"Decompose:btnDecomposePlane", [](const Value&) { Decompose::btnDecomposePlane(); }};
const GoToEntry toUAVs{"Decompose:btnDecomposeUAV", [](const Value&) { Decompose::btnDecomposeUAV(); }};
const GoToEntry toTactics{"Decompose:btnDecomposeTactic", [](const Value&) { Decompose::btnDecomposeTactic(); }};
const GoToEntry toMaterials{"Decompose:btnDecomposeMaterial", [](const Value&) { Decompose::btnDecomposeMaterial(); }};

} // namespace

void Decompose::btnDecomposePlane() {
    openOn(G_TYPE_2);
}
void Decompose::btnDecomposeUAV() {
    openOn(G_TYPE_6);
}
void Decompose::btnDecomposeTactic() {
    openOn(G_TYPE_8);
}
void Decompose::btnDecomposeMaterial() {
    openOn(G_TYPE_1);
}

} // namespace sortie
