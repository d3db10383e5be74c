/*
 * Pages through a group of units and shows for the current one its attributes, growth and links. A
 * refresh collects the pages, finds the one to open on and redraws the strip, while paging redraws
 * only the sections. The same screen serves the player's main planes, helpers and UAVs as well as
 * another player's line-up, and the flags set at the start decide which buttons and sections
 * appear. Changes of placement arrive by notice and lead back through a full refresh.
 */
#include "app/view/Plane/PlaneInfo.h"

#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Formation/PlacementNews.h"
#include "app/view/Plane/Placing.h"
#include "app/view/Plane/PlaneRows.h"
#include "app/view/Plane/PlaneTexts.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

using namespace HangerController;

/// A button that leads to a tab of the growth screen, and its red dots.
struct GrowthEntry {
    // A null hint means that this kind of unit never gets a red dot on the button. `trainType` is
    // the tab passed on, and two buttons may share one: research is 4 for planes and UAVs alike.
    std::string_view button;
    Int trainType;
    bool (*planeHint)(Int);
    bool (*uavHint)(Int);
    bool isLessonStep;
};
constexpr GrowthEntry growthEntries[] = {
    {"btn_upgrade", 1, checkPlaneUpgradeHint, checkUAVUpgradeHint, true},
    {"btn_reform", 2, checkPlaneReformHint, checkUAVReformHint, true},
    {"btn_flush", 3, checkPlaneCultivateHint, nullptr, true},
    {"btn_research", 4, checkPlaneResearchHint, nullptr, true},
    {"btn_upstar", 5, checkPlaneUpgradeStarHint, nullptr, false},
    {"btn_uav_quality", 6, nullptr, checkUAVUpgradeGradeHint, false},
    {"btn_uav_research", 4, nullptr, checkUAVResearchHint, false},
};
// A cap on the fetter lines of one unit. Those beyond it are left out without notice.
constexpr std::size_t mostFetters = 10;

std::vector<Plane> unitsIn(const std::vector<FormationCell>& cells) {
    std::vector<Plane> units;
    // Cells without a unit are skipped, so a page number is not a formation position.
    for (const FormationCell& cell : cells)
        if (cell.onlineData()) units.push_back(cell.onlineData());
    return units;
}

/// Those that fly, by hangar slot. With `keepUnslotted`, units without a slot follow them.
std::vector<Plane> inHangarOrder(std::vector<Plane> units, bool keepUnslotted) {
    // Units that do not fly go in any case. One that flies without a slot goes too, unless the
    // caller keeps it.
    std::erase_if(units,
                  [=](const Plane& unit) { return unit.place <= 0 || (unit.hangerPlace == 0 && !keepUnslotted); });
    // The first half of the key puts units without a slot last, as a bare 0 would sort ahead of
    // slot 1. Slots 3, 0, 1 become 1, 3, 0.
    std::ranges::stable_sort(units, {},
                             [](const Plane& unit) { return std::pair(unit.hangerPlace == 0, unit.hangerPlace); });
    return units;
}

/// The UAVs of the same carrier, or else that one alone.
std::vector<Plane> uavsAlongside(const Plane& uav) {
    // A UAV that has a place of its own, or no carrier, is a single page.
    if (uav.place != 0 || uav.planeId == 0) return {uav};
    std::vector<Plane> uavs;
    // An id that no longer leads to a unit is skipped.
    for (const auto& [position, id] : PlaneData.find(uav.planeId).uavHelper)
        if (const Plane& attached = PlaneData.find(id)) uavs.push_back(attached);
    return uavs;
}

// Filled by position, with attack ahead of hit points, so callers have to list the values in this
// order.
struct Figures {
    Value attack, hp, physicalDefense, magicDefense;
};

/// Fills the four attributes that most sections have.
void showFigures(Widget& section, Row unitRow, const Figures& figures) {
    section.label("lbl_name_atk").setText(PlaneTexts::attackName(unitRow) + "：");
    section.label("lbl_attr_atk").setText(figures.attack.toText());
    section.label("lbl_attr_hp").setText(figures.hp.toText());
    section.label("lbl_attr_pdf").setText(figures.physicalDefense.toText());
    section.label("lbl_attr_mdf").setText(figures.magicDefense.toText());
}

/// Pages through a unit and those that fly with it, with all that each has grown and the ways to grow it further.
class PlaneInfo final : public Screen {
    void initWidget() override {
        // A viewed line-up that is not empty means that the screen shows another player's units.
        // Helper mode exists only for the player's own, whatever the parameter says.
        _lineup = data<ViewedLineup>().units;
        _isSelf = _lineup.empty();
        _isHelper = _isSelf && _param["isHelper"] == true;
        _planeId = _param["planeId"].toInt();
    }

    void controlRegister() override {
        onTap("btn_left", [this] { turnTo(_curPage - 1); });
        onTap("btn_right", [this] { turnTo(_curPage + 1); });
        onTap("btn_replace", Sound::windowOpen, [this] { btnReplace(); });
        onTap("btn_demount", [this] { btnTakeOff(); });
        // The entry may be captured by reference because the table lasts as long as the program.
        for (const GrowthEntry& growth : growthEntries)
            onTap(growth.button, Sound::windowOpen, [this, &growth] { openGrowth(growth); });
        // Dragging the strip ends up here, and so may a turn made by button. The second case does
        // no double work, since `refreshPageInfo` ignores the page that is already shown.
        strip().onPageSettled([this](int page) { refreshPageInfo(page); });
    }

    void noticeRegister() override {
        // The notice may come without a placement. The pages are then refreshed, but nothing is
        // announced.
        on(Notice::PLANE_PLACE_SUCCESS, [this](const Value& placement) {
            follow(placement);
            if (!placement.isAbsent()) announcePlacement(placement);
        });
        on(Notice::UAV_HELPER_REFRESH, [this](const Value& placement) { follow(placement); });
    }

    void onEnter() override {
        // Comes before the refresh, as in `follow`, because the pages are built from
        // `FormationData.planesOn`.
        PlaneController::formatPlanesOn();
        refresh();
        addGuide();
        GuideManager::checkShowWithDelay(*this, 0);
    }

    // The first name of each pair is what `holdListForLesson` compares with the current lesson
    // step. "Btn_train" stands for the flush button.
    void addGuide() override {
        addStepUI("Btn_upgrade", "btn_upgrade");
        addStepUI("Btn_reform", "btn_reform");
        addStepUI("Btn_train", "btn_flush");
        addStepUI("Btn_research", "btn_research");
    }

    // ---- Pages

    PageView& strip() { return get<PageView>("lsv_plane"); }
    // An empty list gives the empty unit, which callers can test, instead of an index out of
    // range.
    const Plane& shown() const { return _planeList.empty() ? PlaneData.find(0) : _planeList[_curPage]; }

    void follow(const Value& placement) {
        PlaneController::formatPlanesOn();
        // A placement that names no unit keeps the present id, so the refresh tries to stay on the
        // same one.
        _planeId = placement["planeId"].toInt(_planeId);
        refresh();
    }

    // A line-up of another player keeps planes without a slot, at the end, while the player's own
    // main planes need one. Helpers stay in formation order, and a UAV opens among those of its
    // carrier.
    std::vector<Plane> pages() const {
        if (!_isSelf) return inHangarOrder(_lineup, true);
        if (_isHelper) return unitsIn(FormationData.planesOn.helpers);
        const Plane& opened = PlaneData.find(_planeId);
        return opened.isUAV() ? uavsAlongside(opened) : inHangarOrder(unitsIn(FormationData.planesOn.main), false);
    }

    void refreshData() override {
        _planeList = pages();
        const auto opened = std::ranges::find(_planeList, _planeId, &Plane::id);
        // An id that is not among the pages, for example of a unit just replaced, opens the first
        // page.
        _curPage = opened == _planeList.end() ? 0 : int(opened - _planeList.begin());
    }

    void refreshUI() override {
        strip().clearItems();
        for (const Plane& unit : _planeList)
            strip()
                .pushItem()
                .image("img_plane")
                .setPicture(PlaneTexts::portrait(PlaneController::getUnitRow(unit.code)));
        strip().scrollToPage(_curPage, false);
        // The kind of the first page decides the title. An empty list is tested first and gets
        // that of planes.
        label("fnt_title").setText(L(!_planeList.empty() && _planeList.front().isUAV() ? 111371 : 110693));
        button("btn_replace").setText(L(_isSelf ? 110694 : 110691));
        refreshPlaneInfo();
    }

    void turnTo(int page) {
        // The arrows are hidden at both ends, but the check also keeps any other call within the
        // list.
        if (page < 0 || page >= std::ssize(_planeList)) return;
        strip().scrollToPage(page);
        refreshPageInfo(page);
    }

    void refreshPageInfo(int page) {
        // Besides sparing a redraw, this lets the strip report a page again after `turnTo` has
        // already shown it.
        if (page == _curPage || page >= std::ssize(_planeList)) return;
        _curPage = page;
        refreshPlaneInfo();
    }

    // Runs for a turned page as well as for a full refresh, so whatever depends on the unit
    // belongs here and not in `refreshUI`.
    void refreshPlaneInfo() {
        const Plane& unit = shown();
        widget("btn_left").setVisible(_curPage > 0);
        widget("btn_right").setVisible(_curPage + 1 < std::ssize(_planeList));
        widget("lsv_main").setVisible(bool(unit));
        if (!unit) return;
        // Only the player's own main planes are reported, and only when the plane differs from the
        // last one. The id is stored before the notice goes out, so that a listener that causes a
        // refresh finds the new page. Pages count from 1 in the notice: index 2 is sent as 3. In
        // the other modes `_planeId` stays what it was.
        if (_isSelf && !_isHelper && unit.isPlane() && unit.id != _planeId) {
            _planeId = unit.id;
            Global::UIPushNotice(Notice::PLANEMAIN_CHANGE_PLANE, {{"planeId", unit.id}, {"page", _curPage + 1}});
        }
        const Row row = PlaneController::getUnitRow(unit.code);
        PlaneController::createNameBoard(widget("pnl_planename"), row, 1, unit.hangerPlace == 1);
        label("lbl_page").setText(fmt::format("{}/{}", _curPage + 1, _planeList.size()));
        // A main plane can be replaced but not taken off, so it gets no such button. Helpers have
        // it, and so does a UAV that flies or is attached to a plane.
        widget("btn_demount")
            .setVisible(_isHelper || (_isSelf && unit.isUAV() && (unit.planeId != 0 || unit.place != 0)));

        // All sections run for each unit, whatever its kind, because each one also hides its own
        // panel when it does not apply. Skipping a call would leave the panel of the previous unit
        // on screen.
        initBaseAttr(unit, row);
        initReformInfo(unit);
        initFlushInfo(unit, row);
        initResearchInfo(unit, row);
        initUAVResearchInfo(unit, row);
        initUpStarInfo(unit, row);
        initWeaponInfo(unit, row);
        initHelperInfo(unit, row);
        initDataLink(unit);
        initPlaneDes(unit, row);
        refreshGrowthButtons(unit);
        // Comes after the sections, since the panels that they show or hide decide where the
        // target lies.
        holdListForLesson();
    }

    void holdListForLesson() {
        auto& list = get<ListView>("lsv_main");
        // The list is locked while a lesson runs, so the player could not drag to the target. It
        // is brought into view below instead.
        list.setDragEnabled(!GuideManager::isGuideStart());
        const std::string target = GuideManager::getUIName();
        if (target == "Btn_reform") list.scrollIntoView(widget("btn_reform"));
        if (target == "Btn_train") list.scrollIntoView(widget("pnl_flush"));
        if (target == "Btn_research") list.scrollIntoView(widget("pnl_research"));
    }

    // ---- Sections

    /// Shows or hides a section, and gives it if it shows.
    Widget* section(std::string_view name, bool applies) {
        // A null result tells the caller that the panel is hidden and that it can return before
        // reading figures that this kind of unit lacks.
        Widget& panel = widget(name);
        panel.setVisible(applies);
        return applies ? &panel : nullptr;
    }

    void initBaseAttr(const Plane& unit, Row row) {
        Widget& base = widget("pnl_base");
        base.label("lbl_lv").setText(unit.lv);
        base.label("lbl_reformLv").setText(unit.reformLv);
        showFigures(base, row, {PlaneTexts::attackOf(unit, row), unit.hp, unit.physicalDefense, unit.magicDefense});
    }

    void initReformInfo(const Plane& unit) {
        const auto bonuses =
            unit.isUAV() ? PlaneTexts::uavReformBonuses(unit.code) : PlaneTexts::reformBonuses(unit.code);
        // `_rows` is shared by the sections. Each one restarts it on its own panel before adding,
        // or its rows would land in the panel of the section before.
        if (Widget* reform = section("pnl_reform", !bonuses.empty()))
            _rows.restart(reform->widget("pnl_rows")).addReformLevels(bonuses, unit.reformLv, {"：", Colors::grey});
    }

    void initFlushInfo(const Plane& unit, Row row) {
        if (Widget* flush = section("pnl_flush", unit.isPlane()))
            showFigures(*flush, row,
                        {unit.flushAttack, unit.flushHp, unit.flushPhysicalDefense, unit.flushMagicDefense});
    }

    void initResearchInfo(const Plane& unit, Row row) {
        Widget* research = section("pnl_research", unit.isPlane());
        if (!research) return;
        // The figures are shares from the table row of the research level, not amounts stored with
        // the unit.
        const Row level = SQL::getPlaneResearch(unit.researchLv);
        const auto share = [level](std::string_view column) { return PlaneTexts::percent(level[column].toInt()); };
        research->label("lbl_lv").setText(unit.researchLv);
        showFigures(*research, row, {share("attack"), share("hp"), share("physicalDefense"), share("magicDefense")});
    }

    void initUAVResearchInfo(const Plane& unit, Row row) {
        Widget* research = section("pnl_uav_research", unit.isUAV());
        if (!research) return;
        research->label("lbl_lv").setText(unit.researchLv);
        _rows.restart(research->widget("pnl_rows"));
        // The row names the three buffs, and the unit's research level goes along with each, so
        // the text can change without a change of the row.
        for (const char* column : {"bigBuff", "midBuff", "smallBuff"})
            _rows.addDescription(PlaneController::getUAVBuffInfo(row[column].toText(), unit.researchLv));
    }

    void initUpStarInfo(const Plane& unit, Row row) {
        const Row step = SQL::getPlaneRisingStar(unit.code, unit.star, unit.subStar);
        // A plane whose star and sub-star have no row shows no such section.
        Widget* upstar = section("pnl_upstar", unit.isPlane() && step);
        if (!upstar) return;
        upstar->label("lbl_lv").setText(L(1619, {unit.star, unit.subStar}));
        showFigures(*upstar, row, {step["attack"], step["hp"], step["physicalDefense"], step["magicDefense"]});
    }

    void initWeaponInfo(const Plane& unit, Row row) {
        Widget* weapons = section("pnl_weapon", unit.isPlane());
        if (!weapons) return;
        _rows.restart(weapons->widget("pnl_rows"));
        Int position = 0;
        // The position given to each skill starts at 1, as the increment comes first.
        for (const Row skill : PlaneTexts::skillsOf(row)) _rows.addSkill(skill, ++position, unit.researchLv);
    }

    void initHelperInfo(const Plane& unit, Row row) {
        Widget* helper = section("pnl_helper", unit.isPlane() && _isSelf && !_isHelper);
        if (!helper) return;
        // The sum is not that of the shown plane: no unit is passed in, so all pages have the same
        // bonus. Only the attack figure depends on the page, through the type of the plane.
        const auto bonus = PlaneController::calcHelpPlaneAttr();
        const Int attack =
            PlaneController::getRealAttackByPlaneType(row["type"].toInt(), bonus.physicalAttack, bonus.magicAttack);
        showFigures(*helper, row, {attack, bonus.hp, bonus.physicalDefense, bonus.magicDefense});
    }

    /// Of another player's fetters only those can be told whose members are all in the line-up.
    bool isOpenFetter(Row fetter, const Plane& unit) const {
        // The place goes along because the player's own formation is known, which is not so for a
        // viewed line-up.
        if (_isSelf) return PlaneController::getPlaneOpenFetters(unit.code, false, unit.place).contains(fetter.id());
        // Code 0 is an unused member slot and counts as met. Members 101, 205 and 0 make an open
        // fetter when both 101 and 205 are in the line-up, and a closed one when either is
        // missing.
        return std::ranges::all_of(PlaneController::getFetterMembers(fetter), [this](Int code) {
            return code == 0 || std::ranges::count(_lineup, code, &Plane::code) > 0;
        });
    }

    void initDataLink(const Plane& unit) {
        // A UAV gets an empty list here, which hides the section below without a separate test.
        Rows fetters = unit.isPlane() ? PlaneController::getFettersByCode(unit.code) : Rows();
        Widget* links = section("pnl_datalink", !fetters.empty());
        if (!links) return;
        // The smaller of the two sizes is used, so the list is only ever cut: 13 fetters become
        // 10, and 4 stay 4.
        fetters.resize(std::min(fetters.size(), mostFetters));
        _rows.restart(links->widget("pnl_rows"));
        for (const Row fetter : fetters) {
            // Told once per fetter, as the partners, the bonus and the line colour all depend on
            // it. An open one has a green bonus in a white line, a closed one is grey throughout.
            const bool isOpen = isOpenFetter(fetter, unit);
            const std::string bonus = PlaneTexts::fetterBonus(fetter);
            _rows.addFetter(L(24001, {PlaneTexts::fetterPartners(fetter, unit.code, isOpen),
                                      isOpen ? Colors::span(Colors::var_green, bonus) : bonus}),
                            isOpen ? Colors::var_white : Colors::grey);
        }
    }

    void initPlaneDes(const Plane& unit, Row row) {
        label("pnl_des/lbl_section").setText(L(unit.isUAV() ? 111373 : 110704));
        _rows.restart(widget("pnl_des/pnl_rows")).addDescription(row[unit.isUAV() ? "des" : "description"].toText());
    }

    // ---- Actions

    void refreshGrowthButtons(const Plane& unit) {
        // Growth is offered only for the player's own units, so in another player's line-up all
        // seven buttons are hidden, whatever is unlocked.
        const auto offer = [this](std::string_view name, bool isOpen) { widget(name).setVisible(_isSelf && isOpen); };
        offer("btn_upgrade", true);
        offer("btn_reform", unit.isUAV() ? Unlock::isUAVReform() : Unlock::isPlaneReform());
        offer("btn_flush", Unlock::isPlaneCultivate());
        offer("btn_research", Unlock::isComminution());
        offer("btn_upstar", Unlock::isPlaneUpgradeStar());
        offer("btn_uav_quality", unit.isUAV() && Unlock::isUAVUpgradeGrade());
        offer("btn_uav_research", Unlock::isUAVResearch());

        // Until helpers may be grown, their buttons are dimmed and show no red dots. They still
        // take taps, which `openGrowth` then stops.
        const bool isLocked = _isHelper && !Unlock::isHelperAttrAdd();
        for (const GrowthEntry& growth : growthEntries) {
            const auto hint = unit.isUAV() ? growth.uavHint : growth.planeHint;
            widget(growth.button).setBright(!isLocked);
            // The hint is tested for null before it is called, and it is called only for an own
            // unit that is not locked.
            RedPoint::hint(widget(growth.button), _isSelf && !isLocked && hint && hint(unit.id));
        }
    }

    void openGrowth(const GrowthEntry& growth) {
        if (_isHelper && !Unlock::isHelperAttrAdd(true)) return;
        // Only the steps that a lesson can ask for move the guide on.
        if (growth.isLessonStep) GuideManager::countOn("PlaneInfo");
        // The shown unit is read before this screen closes, as the growth screen needs its id.
        Dialogs::showDialog("PlaneTrain",
                            {.param = {{"planeId", shown().id}, {"type", growth.trainType}, {"isHelper", _isHelper}}});
        close();
    }

    void btnReplace() {
        // Another player's unit cannot be exchanged, so the button leads to where such a unit is
        // found instead.
        if (_isSelf)
            chooseReplacement(shown());
        else
            openPopup("DropGuide", {.param = shown().code});
    }

    // Helpers and flying UAVs leave the formation, while a UAV at place 0 with a carrier is
    // detached from it by another request. A main plane matches neither case, and nothing is sent.
    void btnTakeOff() {
        const Plane& unit = shown();
        if (unit.place < 0 || (unit.isUAV() && unit.place != 0)) {
            // The flag is copied when the request is sent, because `unit` refers into the page
            // list, which a refresh may replace before the reply arrives.
            send("Plane_OffPlace", {{"planeId", unit.id}}, [this, isHelper = unit.place < 0](const Value& reply) {
                close();
                Global::UIPushNotice(Notice::PLANE_OFFPLACE_SUCCESS,
                                     {{"force", reply["force"]}, {"isHelper", isHelper}});
            });
        } else if (unit.planeId != 0) {
            send("Plane_UAVHelperOffPlace", {{"uavId", unit.id}}, [this] {
                close();
                Global::UIPushNotice(Notice::PLANE_UAV_REFRESH);
            });
        }
    }

    // Units of another player, in the order given. Empty when the screen shows the player's own.
    std::vector<Plane> _lineup;
    bool _isSelf = true, _isHelper = false;
    /// The unit to open on; after paging, the last plane that the hub was told of.
    Int _planeId = 0;
    // Copies made at the last refresh, so a change in the player's data shows only after the next
    // one.
    std::vector<Plane> _planeList;
    /// From 0.
    int _curPage = 0;
    PlaneRows _rows;
};

const ScreenEntry<PlaneInfo> entry{
    "PlaneInfo", {.layout = "planeMain1", .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
