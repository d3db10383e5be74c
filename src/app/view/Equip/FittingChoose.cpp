/*
 * Lists the spare pieces that can be fed to a part, one cell for each single copy, and lets the
 * player tick some of them. The opening parameters supply the part and the earlier picks; the part
 * sets how much experience still fits, and the picks are ticked again in the fresh list. Each new
 * tick is tested against the count and the experience already chosen. Confirming sends the picks
 * out by notice, in the shape the opener expects, and closes the popup.
 */
#include "app/controller/BagController.h"
#include "app/controller/EquipController.h"
#include "app/controller/PartFeeding.h"
#include "app/controller/SortController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int mostPicks = 4;
/// How many values stand before the picks in the bag's parameters. They are handed back as they came.
constexpr std::size_t valuesOfTheBag = 4;

// Codes of pieces in use somewhere (place not 0). With the switch on, spare copies of these codes
// are left out too, so a player keeps duplicates of what is fitted.
std::set<Int> fittedCodes() {
    std::set<Int> codes;
    for (const auto& [id, piece] : BagData.equipments)
        if (piece.place != 0) codes.insert(piece.code);
    return codes;
}

/// Lets the player pick up to four materials for a part by hand. With the extparam "PlaneMain" it is given
/// [the part's record, the picks so far], with "BagMain" [{model: that record}, three more values, the picks].
class FittingChoose final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", [this] { btnOk(); });
        onTap("btn_switch", [this] {
            BagController::toggleLeavingOutFitted();
            refresh();
        });
    }

    void refreshData() override {
        const std::vector<Value> given(_param.begin(), _param.end());
        // The code below takes the first and the last value, which an empty list doesn't have.
        if (given.empty()) return;
        const Equipment part = Equipment::from(isFromBag() ? given.front()["model"] : given.front());
        _room =
            PartFeeding::roomOf(part, EquipController::getEquipMaxLv(part).value_or(BagState::COMPONENT_UPGRADE_MAX));
        // The list must be rebuilt before the ticks are set, as rebuilding clears them.
        listCandidates(part.id);
        // Each pick ticks the first matching copy that is still unticked, so an id given twice
        // ticks two copies. A pick whose piece is no longer listed is dropped.
        for (const Value& pick : given.back()) {
            const auto unit = std::ranges::find_if(_units, [&](const PartMaterial& candidate) {
                return !candidate.isSelected && pick["id"] == candidate.id;
            });
            if (unit != _units.end()) unit->isSelected = true;
        }
    }

    void listCandidates(Int partId) {
        const std::set<Int> leftOut = BagData.IS_EQUIPED_REMOVED_CHOOSING_MATERIAL ? fittedCodes() : std::set<Int>();
        _units.clear();
        for (const auto& [id, entry] : BagData.equipments) {
            const Row row = SQL::getEquip(entry.code);
            // Leaves out unknown codes, the part itself, fitted pieces and pieces that have been
            // reformed.
            if (!row || id == partId || entry.place != 0 || entry.transformLv != 0) continue;
            // Rows of type 0 need no further test; a piece of any other type must be a component.
            if (leftOut.contains(entry.code) || (row["type"] != 0 && !EquipController::isComponent(entry.code)))
                continue;
            // A stack of three becomes three units with the same id, each of which can be ticked
            // alone.
            _units.insert(_units.end(), entry.num,
                          {id, entry.code, row["grade"].toInt(), entry.lv, row["componentExp"].toInt()});
        }
        Sort::by(_units, SortController::fittingChooseSortTable, [](const PartMaterial& unit) {
            return Value{{"grade", unit.grade}, {"code", unit.code}, {"lv", unit.lv}};
        });
    }

    void refreshUI() override {
        widget("btn_switch").widget("img_tick").setVisible(BagData.IS_EQUIPED_REMOVED_CHOOSING_MATERIAL);
        widget("pnl_none").setVisible(_units.empty());
        fillList("lsv_materials", _units, [this](Widget& cell, const PartMaterial& unit, int index) {
            // The handler finds its unit by index, so it relies on the cells standing in the order
            // of _units.
            ItemCell::in(cell)
                .show({unit.code, TOOL_TYPE::EQUIP, 0}, {.level = std::to_string(unit.lv)})
                .setSelected(unit.isSelected)
                .onTap([this, index] { toggle(_units[index]); });
        });
    }

    // Only adding a unit can be refused; taking one out is possible at any time.
    void toggle(PartMaterial& unit) {
        if (const std::optional<Int> refusal = unit.isSelected ? std::nullopt : refusalOf(unit)) {
            Message::show(L(*refusal));
            return;
        }
        unit.isSelected = !unit.isSelected;
        refreshUI();
    }

    /// The text that says why a unit can't join the picks.
    std::optional<Int> refusalOf(const PartMaterial& unit) const {
        Int picks = 0, exp = 0;
        for (const PartMaterial& other : _units) {
            picks += other.isSelected;
            exp += other.isSelected ? other.addExp : 0;
        }
        if (picks >= mostPicks) return 7101;
        // The first pick is accepted however large it is, so a part can be fed even if every
        // material overshoots. With enoughExp 80, maxExp 100 and 60 picked, a unit of 50 is
        // refused (110), while one of 20 joins and brings the sum to 80, after which no other can.
        if (picks > 0 && (exp >= _room.enoughExp || exp + unit.addExp > _room.maxExp)) return 111061;
        return std::nullopt;
    }

    void btnOk() {
        // One entry with num 1 for each unit, even when ids repeat; that is the form in which
        // refreshData ticks them again.
        Value picks = Value::list();
        for (const PartMaterial& unit : _units)
            if (unit.isSelected) picks.push({{"id", unit.id}, {"code", unit.code}, {"lv", unit.lv}, {"num", 1}});
        if (isFromBag()) {
            Value result = Value::list();
            // Keeps the first four values and drops the old picks behind them, so the new picks
            // take the fifth place.
            for (const Value& given : _param)
                if (result.size() < valuesOfTheBag) result.push(given);
            result.push(picks);
            Global::UIPushNotice(Notice::FITTINGCHOOSE_COMPONENT_SUCCESS_BAG, result);
        } else {
            Global::UIPushNotice(Notice::FITTINGCHOOSE_COMPONENT_SUCCESS, picks);
        }
        close();
    }

    bool isFromBag() const { return _extparam == "BagMain"; }

    std::vector<PartMaterial> _units;
    // What the part can still take in; refusalOf measures the picks against it.
    PartFeeding::Room _room;
};

const ScreenEntry<FittingChoose> entry{"FittingChoose", {.layout = "FittingChoose", .popup = true}};

} // namespace
} // namespace sortie
