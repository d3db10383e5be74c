#pragma once

#include "app/db/Row.h"
#include "app/lib/Colors.h"
#include "app/view/common/NodeCell.h"

namespace sortie {

class IconCell;

/// What a main-city function does. Any of these may be left out.
struct IconHooks {
    std::function<void()> btnFn = {};
    /// An `Unlock` gate.
    std::function<bool(bool showMessage)> unlockFn = {};
    std::function<bool()> visibleFn = {};
    /// Sets the countdown and the reward text. It is called every second until it answers false.
    std::function<bool(IconCell&)> timingFn = {};
    /// Calls `setRewardShow` as the cell is built. Only with it does the cell have a reward text.
    std::function<void(IconCell&)> showRewardFn = {};
    /// The red dot and the reward badge.
    std::function<bool()> hintFn = {}, rewardFn = {};
    std::function<void(IconCell&)> setIconTextureFn = {};
};

/// A function button of the main city, 104 by 128, with its caption, countdown, lock and dots. The button is named by
/// its row's `btnName`; the countdown and the reward text lie in the strip that rows overlap by.
class IconCell final : public NodeCell {
public:
    IconCell(Int iconId, IconHooks fnData);

    void refreshCell();
    Row sql() const { return _row; }
    /// Its sort key.
    Int getPos() const { return _row.id(); }
    Button& getBtn() { return *_button; }

    /// The caption and the texts may move to panels of their own, where they are drawn over all the buttons. These keep
    /// them with the cell wherever they are.
    void moveNameToNewPnl(Node& panel);
    void moveWidgetsToNewPnl(Node& panel);
    void setPosition(Vec2 position);
    void setOpacity(int opacity);
    void setVisible(bool visible);
    void fadeOutWidgets(double seconds);
    void fadeInWidgets(double seconds);
    void dispose();

    void setLeftTime(Int seconds, bool keepZero = false, std::optional<Color> color = {});
    Int getLeftTime() const { return _leftTime; }
    void setRewardShow(bool shown, std::optional<std::string> text = {}, Color color = Colors::pure_green);
    bool isRewardShow() const;
    bool isTxtBgVisible() const;
    void checkTxtBgVisible();

    bool isNeedToVisible() const;
    void checkVisible();
    void checkUIHint();
    bool checkReward() const;
    void checkLock();
    void addTimer();
    void removeTimer();
    void setIconTexture();

private:
    /// A widget that lies over the button.
    struct Overlay {
        Handle<Widget> widget;
        Vec2 home; ///< In the cell's space.
        bool wanted = true;
    };

    Overlay overlayNamed(std::string_view part, bool kept);
    void want(Overlay& overlay, bool wanted);
    void forEachOverlay(const std::function<void(Overlay&)>& visit);
    void moveOverlay(Overlay& overlay, Node& panel);
    void press();

    Row _row;
    IconHooks _hooks;
    Button* _button = nullptr;
    Overlay _plate, _countdown, _reward, _caption;
    Int _leftTime = 0;
};

} // namespace sortie
