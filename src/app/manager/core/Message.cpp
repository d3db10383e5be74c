#include "app/manager/core/Message.h"

#include "app/lib/Colors.h"
#include "app/manager/core/Dialogs.h"
#include "app/network/Seams.h"
#include "app/sdk/StateRegistry.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

namespace sortie::Message {
namespace {

constexpr int toastTag = 1000, lastIconFrame = 25;
constexpr size_t historyLength = 32;
constexpr double fadeSeconds = 0.3, staySeconds = 1;
constexpr float riseIn = 50, riseOut = 80, leftShift = 150;
/// Between a plain toast and the one that a newer toast pushed up.
constexpr float stackGap = 8;

// The result toasts by kind: each has a line of its own, so that several can show at once.
struct ResultKind {
    std::string_view panel, text, icon;
    float drop;
};
constexpr ResultKind resultKinds[] = {{"Panel_11", "txt_1", "pnl_img", -50},
                                      {"Panel_12", "txt_2", "pnl_img", 0},
                                      {"Panel_13", "txt_1", {}, 50},
                                      {"Panel_11", "txt_1", "pnl_img", 100}};

/// A flood of toasts shows no more than this many at once, the newest.
constexpr std::size_t mostOnShow = 4;

std::vector<std::string> texts;
const StateEntry entry{"Message", texts, StateScope::run};

/// A toast on show, and what it says, so that the same toast asked for again is not shown twice. One that is already
/// fading away no longer answers for it: asked for again, the toast shows anew.
struct OnShow {
    Handle<Widget> toast;
    std::string text;
    std::optional<int> kind;
    bool isResult, withArea;
    bool leaving = false;
};
std::vector<OnShow> onShow;

const ResultKind* kindOf(const ToastOptions& options) {
    const int kind = options.kind.value_or(-1);
    return kind >= 0 && kind < std::ssize(resultKinds) ? &resultKinds[kind] : nullptr;
}

/// Plain toasts share a line, so a new one pushes those on show up by half its height and half theirs; the result
/// toasts keep the lines of their kinds.
void pushUp(const Widget& newest, bool withArea) {
    for (const OnShow& shown : onShow) {
        if (shown.isResult || shown.withArea != withArea) continue;
        const float rise = (shown.toast->size().height + newest.size().height) / 2 + stackGap;
        shown.toast->run(moveBy(fadeSeconds, {0, rise}));
    }
}

Owned<Widget> buildCommonTip(std::string_view text) {
    Owned<Widget> panel = Layout::load("CommonTip")->instantiate("Panel_1");
    panel->label("Text_1").setText(text);
    return panel;
}

Owned<Widget> buildResult(std::string_view text, const ResultKind& kind, const ToastOptions& options) {
    Owned<Widget> panel = Layout::load("EquipUpList")->instantiate(kind.panel);
    panel->label(kind.text).setText(text).setTextColor(options.red ? Colors::var_red : Colors::special);
    const bool withImage = options.withImage && options.kind <= 1;
    if (!kind.icon.empty()) panel->widget(kind.icon).setVisible(withImage);
    if (withImage) panel->run(Timeline::load("EquipUpList").play({.to = lastIconFrame}));
    return panel;
}

} // namespace

Node* show(std::string_view text, const ToastOptions& options) {
    if (texts.size() >= historyLength) texts.erase(texts.begin());
    texts.emplace_back(text);
    if (!Stage::current()) return nullptr;

    const ResultKind* kind = kindOf(options);
    const bool isResult = kind && options.area && !options.plain;
    std::erase_if(onShow, [](const OnShow& shown) { return !shown.toast; });
    for (const OnShow& shown : onShow)
        if (!shown.leaving && shown.text == text && shown.kind == options.kind && shown.isResult == isResult)
            return shown.toast.get();
    if (onShow.size() >= mostOnShow) {
        onShow.front().toast->removeFromParent();
        onShow.erase(onShow.begin());
    }
    const Vec2 middle = options.area.value_or(stage().visibleSize()).center() -
                        Vec2{options.shiftLeft ? leftShift : 0, kind ? kind->drop : 0};

    Widget& toast =
        stage().scene().addChild(isResult ? buildResult(text, *kind, options) : buildCommonTip(text), ZOrder::toast);
    toast.fitInto(stage().visibleSize());
    toast.setAnchor({0.5, 0.5}).setPosition(middle - Vec2{0, riseIn}).setOpacity(0).setTag(toastTag);
    toast.setGlobalOrder(ZOrder::globalTop, true).setCameraMask(CameraFlag::Default | CameraFlag::User4);
    if (!isResult) pushUp(toast, options.area.has_value());
    onShow.push_back({toast, std::string(text), options.kind, isResult, options.area.has_value()});
    // By, not to: a push from a newer toast adds to the rise.
    const auto leave = [](Node& node) {
        for (OnShow& shown : onShow)
            if (shown.toast.get() == &node) shown.leaving = true;
    };
    return &toast.run(sequence(together(fadeIn(fadeSeconds), moveBy(fadeSeconds, {0, riseIn})), delay(staySeconds),
                               call(leave), together(fadeOut(fadeSeconds), moveBy(fadeSeconds, {0, riseOut})),
                               removeSelf()));
}

Size resultArea() {
    const Size display = Stage::current() ? stage().visibleSize() : designSize;
    return {display.width, display.height * 0.8};
}

std::vector<std::string>& history() {
    return texts;
}

namespace {
const SeamEntry toasting{Seams::showToast, [](std::string_view text) { show(text); }};
} // namespace

} // namespace sortie::Message
