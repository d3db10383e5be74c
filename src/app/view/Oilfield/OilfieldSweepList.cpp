#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr double revealSeconds = 0.5, popSeconds = 0.1;
constexpr float popScale = 1.5f;
constexpr int rowsInView = 3;

/// What an idle sweep brought: its entries {floor, code, type, num} shown one every half second, or all at once on a
/// tap. It closes only once all are shown.
class OilfieldSweepList final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        // A skip shows the rest at once and silently.
        onTap("pnl_mask", Sound::none, [this] { finishReveal(true); });
    }

    // Neither the panel nor the back key closes it while rows are still coming.
    void btnClose() override {
        if (_isRevealed) close();
    }

    void onEnter() override {
        if (!_param.isList()) return;
        for (const Value& entry : _param) _entries.push_back(entry);
        std::ranges::stable_sort(_entries, {}, [](const Value& entry) { return entry["floor"].toInt(); });
        _isRevealed = false;
        label("lbl_skip").setColor(Colors::var_red).setVisible(true);
        widget("btn_close").setVisible(false);
        widget("pnl_mask").setVisible(true);
        _shown = 1;
        drawRows(true);
        _timer = after(revealSeconds, [this] { revealNext(); });
    }

    // Each tick shows one more row; the tick that finds them all shown ends the reveal, so a single row stands
    // alone for a tick before the close button comes.
    void revealNext() {
        if (_shown < std::ssize(_entries)) {
            ++_shown;
            drawRows(true);
        }
        if (_shown >= std::ssize(_entries)) return finishReveal(false);
        _timer = after(revealSeconds, [this] { revealNext(); });
    }

    void finishReveal(bool isSkipped) {
        _timer.cancel();
        _isRevealed = true;
        widget("lbl_skip").setVisible(false);
        widget("btn_close").setVisible(true);
        widget("pnl_mask").setVisible(false);
        if (!isSkipped) return;
        _shown = std::ssize(_entries);
        drawRows(false);
    }

    void drawRows(bool popsIn) {
        const std::vector<Value> shown(_entries.begin(), _entries.begin() + std::min(_shown, std::ssize(_entries)));
        const int newest = static_cast<int>(shown.size()) - 1;
        RecyclingView& list = fillList("list", shown, [popsIn, newest](Widget& cell, const Value& entry, int index) {
            const Goods goods{entry["code"].toInt(), entry["type"].toInt(), entry["num"].toInt()};
            ItemCell::in(cell.widget("pnl_icon")).show(goods, {.count = ""});
            cell.label("lbl_floor").setText(L(10019, {entry["floor"]}));
            cell.label("lbl_num").setText(goods.num);
            cell.stopAllActions();
            cell.setScale(1);
            if (!popsIn || index != newest) return;
            cell.setScale(popScale);
            cell.run(scaleTo(popSeconds, 1));
            Music::playEffect("storeRefresh");
        });
        if (std::ssize(shown) > rowsInView) list.scrollToEnd();
    }

    std::vector<Value> _entries;
    std::ptrdiff_t _shown = 0;
    bool _isRevealed = true;
    Subscription _timer;
};

const ScreenEntry<OilfieldSweepList> entry{"oilfield_sweeplist", {.layout = "oilfield_sweeplist", .popup = true}};

} // namespace
} // namespace sortie
