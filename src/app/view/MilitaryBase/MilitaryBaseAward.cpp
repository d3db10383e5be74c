/*
 * Gathers finished patrol rewards, shows up to ten of them and collects them with one request.
 * Opened with a base in its parameter it handles that base; opened without one it merges the
 * rewards of the bases that have some. The goods and the base codes are settled on entry, and both
 * the slots and the request work from them.
 */
#include "app/controller/BagController.h"
#include "app/controller/MilitaryBaseController.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr std::size_t slotCount = 10;
// The slots are the widgets Image_33 to Image_42.
constexpr int firstSlot = 33;

/// The kinds of goods that a slot shows; a patrol's other rewards are collected all the same.
bool isShown(const Goods& goods) {
    const std::string_view kind = BagController::getItemRecordFromAllTblByCodeType(goods.code).goodsType;
    return kind == "equip" || kind == "planeFragment" || kind == "item";
}

/// The rewards of one base's finished patrol, or of all of them, and their collection.
class MilitaryBaseAward final : public Screen {
    void controlRegister() override {
        onTap("Button_8", "propGet", [this] { btnGetAward(); });
        onTap("Button_2", [this] { btnClose(); });
    }

    // Leaving without collecting still sends the notice, on which the hub fetches its bases again
    // without the fly-over.
    void btnClose() override {
        Global::UIPushNotice(UIEvent::GET_MILITARY_BASE_REWARDS_FINISH);
        close();
    }

    void onEnter() override {
        if (_param.isPresent()) {
            const BaseEntry base = MilitaryBaseController::getBaseEntry(_param["status"]["id"].toInt());
            // A base without rewards gives an empty list, which btnGetAward answers with a message
            // instead of a request.
            _rewards = base.rewards.value_or(std::vector<Goods>{});
            _codes = Value::list({base.id});
        } else {
            gatherAll();
        }
        // Highest code first. Being stable, the sort keeps entries with the same code in their
        // order, which matters for a single base, whose entries are not merged.
        std::ranges::stable_sort(_rewards, std::ranges::greater{}, &Goods::code);
        refreshUI();
    }

    /// Every base's rewards, one entry a code.
    void gatherAll() {
        _codes = Value::list();
        for (const auto& [code, base] : Bases(MilitaryBaseData.militaryBases)) {
            if (!base.rewards) continue;
            _codes.push(std::to_string(code));
            for (const Goods& goods : *base.rewards) {
                // Amounts of the same code are added up: 5 from one base and 3 from another become
                // one entry of 8.
                const auto same = std::ranges::find(_rewards, goods.code, &Goods::code);
                if (same == _rewards.end())
                    _rewards.push_back(goods);
                else
                    same->num += goods.num;
            }
        }
    }

    void refreshUI() override {
        for (std::size_t slot = 0; slot < slotCount; ++slot)
            widget(fmt::format("Image_{}", firstSlot + slot)).setVisible(false);
        for (std::size_t index = 0; index < _rewards.size(); ++index) {
            if (!isShown(_rewards[index])) {
                Message::show(L(60011));
                continue;
            }
            // The entry at index 2 goes into Image_35. Entries from index 10 on get no cell but
            // stay in _rewards and are part of what is collected.
            if (index >= slotCount) continue;
            BagController::createItemCellByCode(widget(fmt::format("Image_{}", firstSlot + index)), _rewards[index]);
        }
    }

    void btnGetAward() {
        if (_rewards.empty()) return void(Message::show(L(60030)));
        send("MilitaryBase_GetAward", {{"militaryBaseCodes", _codes}}, [this] {
            // Shows the list held since entry, not something read from the reply, so it must stay
            // unchanged until then.
            SpecialEffects::showItemGot(_rewards);
            close();
        });
    }

    std::vector<Goods> _rewards;
    Value _codes;
};

const ScreenEntry<MilitaryBaseAward> entry{"MilitaryBaseAward", {.layout = "MilitaryBaseAward", .popup = true}};

} // namespace
} // namespace sortie
