/*
 * Lists the equipment, runes or units that can fill one slot and sends the player's choice to the
 * server. The parameter is reduced once to a Mode, which then decides the texts, the source of the
 * list, the cell template and the request. refreshData finds the vacancy that both the unit list
 * and the later placement use, so it has to run before refreshUI. showList is shared by the three
 * kinds of entry, and overloads of reloadCell and btnReplace supply what differs. Once a request
 * succeeds, local data is updated where needed, a notice tells other screens, and this one closes.
 */
#include "app/controller/BagController.h"
#include "app/controller/PlacementController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/MilitaryBaseData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Athletics/Athletics.h"
#include "app/view/MainCity/Footer.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/RuneCell.h"

#include <algorithm>

namespace sortie {
namespace {

using PlacementController::Candidate;

enum class Mode { equipment, rune, fighter, helper, uavFighter, uavHelper, patrol, tarmac };

// The order of the tests matters: equipType wins over bookPosition, and both win over type and
// subtype. A parameter that matches none of them is taken as a fighter slot.
Mode modeOf(const Value& param) {
    if (param.has("equipType")) return Mode::equipment;
    if (param.has("bookPosition")) return Mode::rune;
    if (param["type"] == "UAVHelper") return Mode::uavHelper;
    if (param["type"] == "MilitaryBase") return Mode::patrol;
    if (param["type"] == "MilitaryBaseTarmac") return Mode::tarmac;
    if (param["subtype"] == "helper") return Mode::helper;
    return param["subtype"] == "uavFighter" ? Mode::uavFighter : Mode::fighter;
}

/// The first attribute that grows with the level, and the last of any others. Hit points, attack and defence are
/// amounts; the rates, from crit on, are held in hundredths of a per cent.
std::vector<std::string> attributeLines(const Equipment& piece) {
    const Row row = SQL::getEquip(piece.code);
    const auto firstRate = std::ranges::find(PlaneState::ATTR_KEY, "crit", &PlaneState::AttrColumns::key);
    std::vector<std::string> lines;
    for (auto attribute = PlaneState::ATTR_KEY.begin(); attribute != PlaneState::ATTR_KEY.end(); ++attribute) {
        // An attribute with no growth is left out, even if its base amount is not zero.
        const double growth = row[attribute->value].toDouble();
        if (growth == 0) continue;
        // Level 1 has the base amount alone. A base of 120 with a growth of 15 gives 120 + 15 * 3
        // = 165 at level 4.
        const double amount = row[attribute->key].toDouble() + growth * double(piece.lv - 1);
        // ATTR_KEY must keep its amounts before "crit" and its rates from there on, since position
        // alone decides the format. A rate of 350 is shown as 3.5 per cent.
        const std::string shown = attribute < firstRate ? Value(amount).toText() : Value(amount / 100).toText() + "%";
        // The first find makes one line, and each later one sets the size to two and overwrites
        // the second. If A, B and C grow, the lines are A and then C.
        lines.resize(lines.empty() ? 1 : 2);
        lines.back() = L(attribute->name) + "：+" + shown;
    }
    return lines;
}

// Expects at most two lines. A label without a line is hidden, so a cell that is filled again does
// not show text from its previous entry.
void showLines(Widget& cell, const std::vector<std::string>& lines) {
    for (const std::size_t index : {0, 1}) {
        Label& line = cell.label(fmt::format("lbl_attr{}", index + 1));
        line.setVisible(index < lines.size());
        if (line.visible()) line.setText(lines[index]);
    }
}

/// Lists what can go into one slot, and puts the choice there. Its parameter names the slot: see docs/formation.md.
class PlaneCross final : public Screen {
    void initWidget() override {
        // The mode comes first because listsUnits reads it on the next line, and so do the titles,
        // the data and the list later.
        _mode = modeOf(_param);
        get<RecyclingView>("list").setCellTemplate(*layout().instantiate(listsUnits() ? "planeCell" : "itemCell"));
    }

    void initText() override {
        label("lbl_title").setText(L(titleText()));
        label("lbl_empty").setText(L(listsUnits() ? 110388 : _mode == Mode::rune ? 110387 : 110386));
    }

    void controlRegister() override {
        onTap("btn_dropGuide", [this] { btnDropGuide(); });
    }

    void noticeRegister() override {
        refreshOn({Notice::RAIDER_COMPOSE_SUCCESS, Notice::RUNE_DRAW_SUCCESS, Notice::COMPOSE_PLANE_SUCCESS});
    }

    // The remaining modes need no vacancy and leave _vacancy as it is.
    void refreshData() override {
        const std::optional<Int> place = _param["place"].optInt();
        if (_mode == Mode::fighter)
            _vacancy = PlacementController::fighterVacancy(place, _param["hangerPlace"].optInt());
        // A helper slot without a place in the parameter is asked for as place 0.
        if (_mode == Mode::helper) _vacancy = PlacementController::helperVacancy(place.value_or(0));
        if (_mode == Mode::uavFighter) _vacancy = PlacementController::uavVacancy(place);
    }

    void refreshUI() override {
        if (_mode == Mode::equipment)
            showList(PlacementController::freeEquipment(_param["equipType"].toInt()));
        else if (_mode == Mode::rune)
            showList(RuneController::getCanEquipRuneList(_param["planeId"].toInt(), _param["bookPosition"].toInt()));
        else
            showList(unitsOnOffer());
    }

    // Both guide steps point at the button of the first cell. An empty list has no such cell, and
    // then no step is added.
    void addGuide() override {
        Widget* first = get<RecyclingView>("list").cellAt(0);
        if (!first) return;
        for (const char* key : {"Btn_shangzhen", "Btn_equip"}) addStepUI(key, first->button("btn_replace"));
    }

    bool listsUnits() const { return _mode != Mode::equipment && _mode != Mode::rune; }

    Int titleText() const {
        switch (_mode) {
        // Equipment types are compared by number, so those from HK upwards share the other title.
        case Mode::equipment: return _param["equipType"].toInt() >= EQUIP_TYPE::HK ? 111158 : 110381;
        case Mode::rune: return 110382;
        case Mode::uavFighter:
        case Mode::uavHelper: return 111370;
        default: return 110383;
        }
    }

    // The default serves the two UAV modes. Equipment and runes do not get here, because refreshUI
    // handles them first.
    PlacementController::Candidates unitsOnOffer() const {
        switch (_mode) {
        case Mode::fighter: return PlacementController::fighterCandidates(_vacancy.place);
        case Mode::helper: return PlacementController::helperCandidates(_vacancy.place);
        case Mode::patrol: return PlacementController::patrolCandidates();
        case Mode::tarmac: return PlacementController::tarmacCandidates();
        default: return PlacementController::freeUAVs();
        }
    }

    // The list and the empty panel are shown in turn, never together.
    template <class Entry>
    void showList(const std::vector<Entry>& allItemData) {
        widget("pnl_empty").setVisible(allItemData.empty());
        fillList("list", allItemData, [this](Widget& cell, const Entry& entry) {
            reloadCell(cell, entry);
            // The handler keeps its own copy of the entry, because the vector that refreshUI
            // passes in is a temporary and is gone by the time of a tap.
            onTap(cell.button("btn_replace"), Sound::windowClose, [this, entry] { btnReplace(entry); });
        }).setVisible(!allItemData.empty());
    }

    // ---- Cells

    static void reloadCell(Widget& cell, const Equipment& piece) {
        EquipController::createEquipCell(cell.widget("pnl_icon"), piece);
        showGradeName(cell.label("lbl_name"), SQL::getEquip(piece.code));
        showLines(cell, attributeLines(piece));
    }

    static void reloadCell(Widget& cell, const RuneEntry& entry) {
        const Rune& rune = entry.onlinedata;
        // Level 0 is passed as no level at all.
        RuneCell::in(cell.widget("pnl_icon"))
            .show(entry.localdata, rune.lv != 0 ? std::optional(rune.lv) : std::nullopt);
        showGradeName(cell.label("lbl_name"), entry.localdata);
        // This follows showGradeName so that the rune's own colour, where its grade has one, is
        // applied last.
        if (const auto color = RuneController::getRuneLabelColorByGrade(entry.grade()))
            cell.label("lbl_name").setTextColor(*color);
        std::vector<std::string> lines;
        for (const auto& [attribute, amount] : RuneController::getRuneAttriValue(rune.code, rune.lv))
            lines.push_back(attribute + " " + amount);
        showLines(cell, lines);
    }

    static void reloadCell(Widget& cell, const Candidate& entry) {
        const Plane& unit = entry.model;
        PlaneCell& card = PlaneCell::in(cell.widget("pnl_icon"), unit.isUAV() ? PlaneCell::TYPE_10 : PlaneCell::TYPE_4);
        card.show(unit).refreshChain(entry.fetterNum).setMark("img_battle", unit.place > 0);
        showGradeName(cell.label("lbl_name"), entry.config);
        cell.label("lbl_lv").setText(unit.lv);
        cell.label("lbl_force").setText(unit.force);
        // A unit with no links in its chain hides the label instead of showing a zero.
        cell.label("lbl_fetter").setText(L(110379, {entry.fetterNum})).setVisible(entry.fetterNum != 0);
    }

    // ---- Choosing

    void btnReplace(const Equipment& piece) {
        send("Equip_PutOn", {{"equipId", piece.id}, {"planeId", _param["planeId"]}}, [this](const Value& reply) {
            // The reply names the piece that was replaced. The bag is updated before the notice
            // goes out, so a screen that refreshes on the notice reads the new state.
            BagController::takeOffEquipment(reply["offEquipId"].toInt());
            finish(Notice::EQUIP_PLACE_SUCCESS);
        });
    }

    void btnReplace(const RuneEntry& rune) {
        send("Rune_PutOn",
             {{"bookId", rune.onlinedata.id}, {"planeId", _param["planeId"]}, {"bookPosition", _param["bookPosition"]}},
             [this] { finish(Notice::RUNE_PLACE_SUCCESS); });
    }

    void btnReplace(const Candidate& entry) {
        const Int id = entry.model.id;
        switch (_mode) {
        case Mode::uavHelper: return attachUAV(id);
        case Mode::patrol: return postOnBase(entry);
        // Choosing for the tarmac sends no request from here: the id goes out as a notice and the
        // screen closes.
        case Mode::tarmac:
            Global::UIPushNotice(Notice::MILITARY_BASE_TARMAC_PLANE_CHOSEN, {{"planeId", id}});
            return close();
        // Fighters, helpers and UAVs placed as fighters all join through the vacancy found by
        // refreshData.
        default: return joinFormation(id);
        }
    }

    void joinFormation(Int id) {
        // Place 0 means that there is no free slot, so the player gets a message and the list
        // stays open.
        if (_vacancy.place == 0) {
            Message::show(L(110392));
            return;
        }
        send("Plane_Place", _vacancy.filledWith(id).toValue(), [this, id] {
            // The formation is rebuilt before the notice, for the screens that read it in
            // response.
            PlaneController::formatPlanesOn();
            finishWithUnit(Notice::PLANE_PLACE_SUCCESS,
                           {{"isHelper", _mode == Mode::helper}, {"planeId", id}, {"place", _vacancy.place}});
        });
    }

    void attachUAV(Int id) {
        send("Plane_UAVHelperPlace", {{"pos", _param["pos"]}, {"planeId", _param["planeId"]}, {"uavId", id}},
             [this, id] {
                 finishWithUnit(Notice::UAV_HELPER_REFRESH, {{"planeId", id}});
             });
    }

    // A unit that already holds this base, by the parameter, or any base in the local data is
    // refused before a request is sent.
    void postOnBase(const Candidate& entry) {
        const Int id = entry.model.id;
        const auto isPostedThere = [id](const auto& base) { return base.second.battlePlane == id; };
        if (_param["battlePlane"].toInt() == id || std::ranges::any_of(MilitaryBaseData.militaryBases, isPostedThere)) {
            Message::show(L(60017));
            return;
        }
        // The entry is copied into the callback because the reply arrives after this call has
        // returned, and the notices need its model and config.
        send("MilitaryBase_BasePlane", {{"planeId", std::to_string(id)}, {"code", _param["baseId"]}}, [this, entry] {
            const Value planeInfo{{"model", entry.model.toValue()}, {"config", entry.config.toValue()}};
            Global::UIPushNotice(UIEvent::MILITARY_BASE_PLANE_BATTLE, {{"planeInfo", planeInfo}});
            Global::UIPushNotice(Notice::MILITARY_BASE_AKEY_CRUISE, {{"planeInfo", planeInfo}});
            Global::UIPushNotice(Notice::MILITARY_GET_AWARD_SUCCESS);
            close();
            Music::playEffect(Sound::baseButton);
        });
    }

    // Shared end of a successful choice. It runs from reply callbacks, so a failed request leaves
    // the screen open unless send itself closes it.
    void finish(std::string_view notice, const Value& payload = {}) {
        GuideManager::count();
        Global::UIPushNotice(notice, payload);
        close();
    }

    /// The card that led here shows the unit which has just made way, so it closes too.
    void finishWithUnit(std::string_view notice, const Value& payload) {
        finish(notice, payload);
        Dialogs::closeDialog("PlaneDetail");
        Music::playEffect(Sound::windowOpen);
    }

    // Leads to the place where the listed kind of thing is obtained. For equipment the type is
    // passed on, and the rune screen opens only if runes are unlocked.
    void btnDropGuide() {
        if (listsUnits())
            Footer::btnLottery();
        else if (_mode == Mode::equipment)
            Athletics::btnRaider({{"type", _param["equipType"]}});
        else if (Unlock::isPlaneRune(true))
            open("RuneResearch");
    }

    Mode _mode = Mode::fighter;
    // Filled by refreshData for the fighter, helper and UAV fighter modes. Its place is read both
    // for the candidates and for the request.
    PlacementController::Vacancy _vacancy;
};

const ScreenEntry<PlaneCross> entry{
    "PlaneCross", {.layout = "PlaneCross", .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
