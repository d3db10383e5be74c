/*
 * Lets a member pick an amount on a slider and donates it. `refreshData` reads the opener's
 * `_param` into fields, the slider then drives `choose`, and `btnDonate` sends whatever amount
 * `choose` left in `_donatenum`. The reply closes the popup and pushes a notice on which the
 * research board redraws itself.
 */
#include "app/data/Codes.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>
#include <cmath>

namespace sortie {
namespace {

/// How much of a guild material to donate, from 1 to the most that the guild can still take. `_param` is
/// {code, type, num: owned, maxnum}.
class UnionDonate final : public Screen {
    void initText() override { label("Text_3").setText(L(119001)); }

    void controlRegister() override {
        onTap("btn_ok", [this] { btnDonate(); });
        onTap("bt_close", Sound::windowClose, [this] { close(); });
        get<Slider>("slider_donate").onChanged([this](double percent) { choose(percent); });
    }

    void refreshData() override {
        _code = _param["code"].toInt();
        _type = _param["type"].toInt(TOOL_TYPE::COST);
        // At least 1, so that the clamp in `choose` gets ordered bounds and its division never
        // meets zero.
        _maxnum = std::max<Int>(1, _param["maxnum"].toInt());
    }

    void refreshUI() override {
        ItemCell& item = BagController::createItemCellByCode(widget("img_item"), {_code, _type, 0},
                                                             {.count = "", .tappable = false});
        label("lbl_name").setText(item.record().row["name"].toText());
        label("lbl_own").setText(_param["num"].toInt());
        label("lbl_max").setText(_maxnum);
        choose(get<Slider>("slider_donate").percent());
    }

    /// The slider snaps to whole amounts.
    void choose(double percent) {
        // Rounds up: with `_maxnum` 7, half way gives 3.5 and so 4, and the slider moves on to
        // about 57.1 percent. At 0 percent the clamp lifts the amount to 1.
        _donatenum = std::clamp<Int>(static_cast<Int>(std::ceil(percent / 100 * _maxnum)), 1, _maxnum);
        get<Slider>("slider_donate").setPercent(100.0 * _donatenum / _maxnum);
        label("lbl_num").setText(_donatenum);
    }

    void btnDonate() {
        // Captured by value, so the gain shown is the amount that was sent even if the slider
        // moves before the reply.
        const Int amount = _donatenum;
        send("Union_ResearchDonate", {{"code", _code}, {"num", amount}}, [this, amount] {
            close();
            Global::UIPushNotice(Notice::UNION_DONATE_SUCCESS);
            SpecialEffects::showItemGot(std::vector<Goods>{{ATTR_CODE::UNION_RESEARCH, TOOL_TYPE::ATTR, amount}});
        });
    }

    Int _code = 0, _type = 0, _maxnum = 1, _donatenum = 1;
};

const ScreenEntry<UnionDonate> entry{"UnionDonate", {.layout = "Union_Materials1", .popup = true}};

} // namespace
} // namespace sortie
