#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/view/Bag/BagActions.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// Asks how many of a gift to open, or how many fragments to compose. It is opened with the `BagRow`.
class BagUse final : public Screen {
    void initWidget() override {
        ItemCell::in(widget("pnl_itemcell")).show({itemData().code, itemData().type}, {.tappable = false});
        showGradeName(label("lbl_itemname"), itemData().record);
        label("lbl_have").setText(BagController::getItemNumInBagData(itemData().code, itemData().type));
    }

    void initText() override {
        if (!itemData().isFragment()) return;
        label("lbl_title").setText(L(111439));
        label("lbl_1").setText(L(2005));
        button("btn_ok").setText(L(111440));
    }

    void controlRegister() override {
        onTap("BT_close", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_subone", [this] { choose(_useNum - 1); });
        onTap("btn_addone", [this] { choose(_useNum + 1); });
        onTap("btn_addten", [this] { choose(_useNum + 10); });
        onTap("btn_max", [this] { choose(itemData().num); });
        onTap("btn_ok", [this] {
            if (hasExpired()) return close();
            itemData().isFragment() ? compose() : use();
        });
        // A time-limited item leaves the bag beneath at its end, and nothing may be spent of it after.
        if (itemData().endTime != 0)
            everySecond([this] {
                if (hasExpired()) close();
            });
    }

    void refreshUI() override {
        label("lbl_num").setText(fmt::format("{}/{}", _useNum, itemData().num));
        if (itemData().isFragment()) label("lbl_have").setText(planes());
    }

    const BagRow& itemData() { return data<BagRow>(); }
    bool hasExpired() { return itemData().endTime != 0 && itemData().endTime <= PlayerData.KAV_SERVER_TIME; }
    Int planes() { return _useNum / std::max<Int>(1, itemData().needNum()); }

    void choose(Int count) {
        _useNum = std::max<Int>(1, std::min(count, itemData().num));
        refreshUI();
    }

    void use() {
        BagActions::openGift(itemData(), _useNum);
        close();
    }

    void compose() {
        const Int count = planes(), needed = count * itemData().needNum();
        if (count == 0) return void(Message::show(L(111441)));
        // The player sees what will really be spent before it is.
        if (_useNum != needed) return choose(needed);
        send("Bag_PlaneCompose", {{"code", itemData().code}, {"type", itemData().type}, {"multiple", needed}},
             [this, count] {
                 BagActions::showComposed(itemData(), count);
                 close();
             });
    }

    Int _useNum = 1;
};

const ScreenEntry<BagUse> entry{"BagUse", {.layout = "BagOpen", .popup = true}};

} // namespace
} // namespace sortie
