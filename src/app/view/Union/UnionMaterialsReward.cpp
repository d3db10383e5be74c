#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr Int claimable = -1, notClaimable = 0;

/// What a milestone box holds, and its claim while it may be claimed. `_param` is
/// {rewards: [goods text], protocol, param: the request's content, title, state}.
class UnionMaterialsReward final : public Screen {
    void controlRegister() override {
        // The button plays the sound of what it does.
        onTap("btn_get", Sound::none, [this] { btnGet(); });
    }

    void refreshData() override {
        _rewards.clear();
        for (const Value& text : _param["rewards"])
            for (const Goods& goods : Goods::parseList(text)) _rewards.push_back(goods);
        _state = _param["state"].toInt();
    }

    void refreshUI() override {
        showRewards(widget("gift_lsv"), _rewards);
        label("lbl_title").setText(_param["title"].toText());
        Button& claim = button("btn_get");
        claim.setVisible(_state == claimable || _state == notClaimable);
        if (_state == notClaimable) claim.setText(L(1209));
    }

    void btnGet() {
        if (_state != claimable) {
            Music::playEffect(Sound::windowClose);
            return close();
        }
        Music::playEffect(Sound::baseButton);
        send(_param["protocol"].toText(), _param["param"], [this] {
            SpecialEffects::showItemGot(_rewards);
            close();
        });
    }

    std::vector<Goods> _rewards;
    Int _state = notClaimable;
};

const ScreenEntry<UnionMaterialsReward> entry{"UnionMaterialsReward",
                                              {.layout = "Union_Materials_Reward", .popup = true}};

} // namespace
} // namespace sortie
