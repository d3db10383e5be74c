/*
 * Builds a city button with texts lying over it and asks its hooks for whatever varies:
 * visibility, lock, countdown, reward and picture. The texts and their plate may be moved to other
 * panels, so the cell passes its position, opacity and visibility on to them itself. Each of them
 * remembers whether it is wanted, apart from whether it can be seen now. refreshCell() runs all
 * the checks again, and a timer keeps calling the timing hook until that answers false.
 */
#include "app/view/common/IconCell.h"

#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Music.h"
#include "app/lib/Text.h"
#include "app/lib/extend/Clock.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {
namespace {

constexpr int blinkTag = 123;
constexpr Int sweepEffect = 1;

std::string pictureOf(const Value& iconPath) {
    return Asset::cityFrame(Asset::getMainCityIcon2(iconPath.toText()));
}

std::string timerKey(Row icon) {
    return "MainCityIconTimer" + std::to_string(icon.id());
}

} // namespace

IconCell::IconCell(Int iconId, IconHooks fnData)
    : NodeCell("AMainActBT", "pnl_btn"), _row(SQL::getIcon(iconId)), _hooks(std::move(fnData)),
      _button(&button("btn_main")) {
    label("lbl_btnname").setText(_row["name"].toText());
    _caption = overlayNamed("lbl_btnname", true);
    _countdown = overlayNamed("txt_restTime", bool(_hooks.timingFn));
    _reward = overlayNamed("txt_restTimeover", bool(_hooks.showRewardFn));
    _plate = overlayNamed("Image_5", _hooks.timingFn || _hooks.showRewardFn);
    // Both texts start hidden. This must come before the reward hook, whose setRewardShow() call
    // would otherwise be undone.
    want(_countdown, false);
    want(_reward, false);
    if (_hooks.showRewardFn) _hooks.showRewardFn(*this);

    _button->setPictures(pictureOf(_row["normalIcon"]), pictureOf(_row["pressedIcon"]));
    if (!_row["btnName"].toText().empty()) _button->setName(_row["btnName"].toText());
    if (_row["effect"].toInt() == sweepEffect)
        TaskCodeHelp::runPlistAni(*_button, "iconsaoguang", 35, 24, {.scale = {.6f, .6f}});
    // Without `btnFn` no click is registered, which is why press() can call it untested.
    if (_hooks.btnFn)
        Global::addClick(
            *_button, [this] { press(); }, Sound::windowOpen);
    refreshCell();
}

void IconCell::refreshCell() {
    checkVisible();
    addTimer();
    checkLock();
    // The plate depends on the countdown and reward text, so it is judged after the timing hook
    // has had its first call.
    checkTxtBgVisible();
    setIconTexture();
}

void IconCell::press() {
    if (!_hooks.unlockFn || _hooks.unlockFn(true)) _hooks.btnFn();
}

// ---- The overlays

IconCell::Overlay IconCell::overlayNamed(std::string_view part, bool kept) {
    // A part that is not kept is deleted and leaves an empty handle, so code that uses an overlay
    // has to test its widget first.
    if (!kept) {
        deleteRegister({part});
        return {};
    }
    Widget& overlay = widget(part);
    return {.widget = overlay, .home = overlay.position()};
}

// The wish is stored even while the cell is hidden. A countdown wanted then stays unseen and
// appears once setVisible() shows the cell.
void IconCell::want(Overlay& overlay, bool wanted) {
    overlay.wanted = wanted;
    if (overlay.widget) overlay.widget->setVisible(wanted && visible());
}

void IconCell::forEachOverlay(const std::function<void(Overlay&)>& visit) {
    for (Overlay* overlay : {&_plate, &_countdown, &_reward, &_caption})
        if (overlay->widget) visit(*overlay);
}

void IconCell::moveOverlay(Overlay& overlay, Node& panel) {
    if (overlay.widget) overlay.widget->setFloating(true).reparentInPlace(panel);
}

void IconCell::moveNameToNewPnl(Node& panel) {
    moveOverlay(_caption, panel);
}

void IconCell::moveWidgetsToNewPnl(Node& panel) {
    for (Overlay* overlay : {&_plate, &_countdown, &_reward}) moveOverlay(*overlay, panel);
}

// An overlay still inside the cell moves along with it. For one on another panel, its home in the
// cell is converted through world space, which works only after the cell itself has moved.
void IconCell::setPosition(Vec2 position) {
    Widget::setPosition(position);
    forEachOverlay([this](Overlay& overlay) {
        const Node& panel = *overlay.widget->parent();
        if (&panel != this) overlay.widget->setPosition(panel.toLocal(toWorld(overlay.home)));
    });
}

void IconCell::setOpacity(int opacity) {
    Widget::setOpacity(opacity);
    forEachOverlay([&](Overlay& overlay) {
        if (overlay.widget->parent() != this) overlay.widget->setOpacity(opacity);
    });
}

void IconCell::setVisible(bool visible) {
    Widget::setVisible(visible);
    forEachOverlay([this](Overlay& overlay) { want(overlay, overlay.wanted); });
}

void IconCell::fadeOutWidgets(double seconds) {
    forEachOverlay([&](Overlay& overlay) { overlay.widget->run(fadeOut(seconds)); });
}

void IconCell::fadeInWidgets(double seconds) {
    forEachOverlay([&](Overlay& overlay) { overlay.widget->run(fadeIn(seconds)); });
}

void IconCell::dispose() {
    removeTimer();
    // Overlays on other panels would outlive the cell, so each is removed by itself.
    forEachOverlay([](Overlay& overlay) { overlay.widget->removeFromParent(); });
    removeFromParent();
}

// ---- The countdown and the reward text

void IconCell::addTimer() {
    // The hook is called once right away, so the text is set before the first tick, and an answer
    // of false starts no timer.
    if (!_hooks.timingFn || !_hooks.timingFn(*this)) return;
    const auto tick = [this] {
        if (!_hooks.timingFn(*this)) removeTimer();
    };
    Clock::addTimeFun(timerKey(_row), tick, life());
}

void IconCell::removeTimer() {
    Clock::removeTimeFun(timerKey(_row));
}

// Negative times count as 0, and 0 hides the text unless `keepZero` is set. The time is stored
// even if the cell has no countdown. A colour given by the caller also brings an outline of 2.
void IconCell::setLeftTime(Int seconds, bool keepZero, std::optional<Color> color) {
    _leftTime = std::max<Int>(seconds, 0);
    auto* text = static_cast<Label*>(_countdown.widget.get());
    if (!text) return;
    text->setText(ExWord::timeConvert2(_leftTime)).setColor(color.value_or(Colors::g_white));
    text->setOutline(Colors::outline_cell, color ? 2 : 0);
    want(_countdown, _leftTime > 0 || keepZero);
    checkTxtBgVisible();
}

void IconCell::setRewardShow(bool shown, std::optional<std::string> text, Color color) {
    constexpr double halfBlink = .5;
    auto* reward = static_cast<Label*>(_reward.widget.get());
    if (!reward) return;
    want(_reward, shown);
    checkTxtBgVisible();
    if (!shown) return reward->stopAction(blinkTag);
    reward->setText(text ? *text : L(110643)).setColor(color);
    // The tag keeps a single blink running: a hook that calls this every second would otherwise
    // pile up actions.
    if (!reward->hasAction(blinkTag)) reward->run(forever(sequence(fadeOut(halfBlink), fadeIn(halfBlink))), blinkTag);
}

bool IconCell::isRewardShow() const {
    return _reward.widget && _reward.wanted;
}

bool IconCell::isTxtBgVisible() const {
    return (_countdown.widget && _countdown.widget->visible()) || (_reward.widget && _reward.widget->visible());
}

void IconCell::checkTxtBgVisible() {
    // This goes by what is wanted, not by what is seen. In a hidden cell both texts are invisible,
    // and a plate judged by that would not come back with them.
    want(_plate, (_countdown.widget && _countdown.wanted) || isRewardShow());
}

// ---- The hooks

bool IconCell::isNeedToVisible() const {
    return !_hooks.visibleFn || _hooks.visibleFn();
}

void IconCell::checkVisible() {
    setVisible(isNeedToVisible());
    // A hidden cell does not ask its hint and reward hooks.
    if (visible()) checkUIHint();
}

void IconCell::checkUIHint() {
    if (_hooks.hintFn) RedPoint::hint(*_button, _hooks.hintFn(), {.dx = 6});
    if (_hooks.rewardFn) RedPoint::reward(*_button, _hooks.rewardFn(), {.dx = 14, .dy = 2, .scale = .8f});
}

bool IconCell::checkReward() const {
    return _hooks.rewardFn && _hooks.rewardFn();
}

void IconCell::checkLock() {
    if (_hooks.unlockFn) TaskCodeHelp::addBtnLock(*_button, _hooks.unlockFn);
}

void IconCell::setIconTexture() {
    if (_hooks.setIconTextureFn) _hooks.setIconTextureFn(*this);
}

} // namespace sortie
