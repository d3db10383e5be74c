#include "app/controller/RobController.h"
#include "app/data/ActivityData.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sortie {
namespace {

constexpr int rowsInView = 3;
constexpr double shrinkSeconds = 0.4, fadeSeconds = 0.2;
constexpr float shrunkScale = 0.1f;

/// The idle sweep: one row for each floor from the climb's floor to the one that the sweep works on, that floor
/// counting down; stop or finish it while it runs, claim its tech points once it is done.
class OilfieldGuaji final : public Screen {
    void controlRegister() override {
        onTap("btn_get", Sound::baseButton, [this] { btnGetReward(); });
        onTap("btn_stop", Sound::baseButton, [this] { btnStopGuaji(); });
        onTap("btn_finish", Sound::baseButton, [this] { btnQuickFinish(); });
    }

    // The close button brings its own sound.
    void btnClose() override {
        if (_isClosing) return;
        _isClosing = true;
        closeTowardsTower();
    }

    // ---- Drawing

    void refreshData() override {
        _curFloor = RobController::calcTowerGuajiCurFloor();
        _topFloor = RobController::calcTowerGuajiTopFloor();
        _isDouble = ActivityData.doubleGainMap.contains(TYPE_DOUBLE_GAIN::OILFIELD);
    }

    void refreshUI() override {
        const Int rows = std::max<Int>(0, std::min(_curFloor, _topFloor - 1) - OilfieldData.currentFloor + 1);
        if (rows == 0 && OilfieldData.towerGuajiStartTime == 0) {
            close();
            return Global::UIPushNotice(Notice::OILFIELD_SWEEP_SUCCESS);
        }
        // A sweep that stopped inside its first floor has passed none: it is done, with nothing but the claim.
        const bool isDone = rows == 0 || _curFloor == _topFloor;
        std::vector<Int> floors;
        for (Int row = 0; row < rows; ++row) floors.push_back(OilfieldData.currentFloor + row);
        RecyclingView& list =
            fillList("list", floors, [this, isDone](Widget& cell, const Int& floor) { drawRow(cell, floor, isDone); });
        if (std::ssize(floors) > rowsInView) list.scrollToEnd();

        widget("pnl_empty").setVisible(floors.empty());
        button("btn_get").setVisible(isDone);
        for (const char* running : {"btn_stop", "btn_finish", "btn_close", "lbl_tip"})
            widget(running).setVisible(!isDone);
        label("lbl_title").setText(L(isDone ? 111209 : 111196));
        button("btn_finish").setBright(Unlock::isOilFieldSweep(false));
    }

    void drawRow(Widget& cell, Int floor, bool isDone) {
        const Row row = SQL::getOilField(floor);
        const Goods reward{row["code"].toInt(), row["type"].toInt(), row["num"].toInt()};
        ItemCell::in(cell.widget("pnl_icon")).show(reward, {.count = ""}).onTap([] {
            showItemTip({ATTR_CODE::SKILL_POINT, TOOL_TYPE::ATTR, 0});
        });
        cell.label("lbl_floor").setText(L(10019, {floor}));
        cell.label("lbl_num").setText(reward.num);
        cell.widget("img_double").setVisible(_isDouble);
        const bool isRunning = !isDone && floor == _curFloor;
        cell.widget("img_finish").setVisible(!isRunning);
        Label& time = cell.label("lbl_time");
        time.setVisible(isRunning);
        // A reused cell drops the countdown of the floor it showed before.
        _countdowns[&time].cancel();
        if (!isRunning) return;
        const Int endOfFloor = OilfieldData.towerGuajiStartTime +
                               RobController::calcTowerGuajiTime(OilfieldData.currentFloor, floor) * Time::msPerSecond;
        const auto tick = [this, &time, endOfFloor](double) {
            const double remaining =
                std::floor(static_cast<double>(endOfFloor - PlayerData.KAV_SERVER_TIME) / Time::msPerSecond);
            // A clock that jumps, on a reply's server time or back from the background, skips whole seconds.
            if (remaining < 0) return refresh();
            time.setText(Clock::formatTime1(remaining));
        };
        tick(0);
        _countdowns[&time] = time.everyFrame(tick);
    }

    // ---- Stopping, finishing, claiming

    void btnStopGuaji() {
        confirm(L(8009), L(111262), [this] { send("OilField_GuajiStop", {}, [this] { refresh(); }); });
    }

    void btnQuickFinish() {
        if (!Unlock::isOilFieldSweep(true)) return;
        send("OilField_GuajiFinish", {}, [this] { refresh(); });
    }

    void btnGetReward() {
        send("OilField_GuajiGetReward", {}, [this](const Value& reply) {
            SpecialEffects::showItemGot(reply["addItems"], {}, true);
            close();
            Global::UIPushNotice(Notice::OILFIELD_SWEEP_SUCCESS);
        });
    }

    /// The window flies into the tower's sweep-info button, which then stands for it.
    void closeTowardsTower() {
        Screen* tower = Dialogs::find("oilfieldNew");
        Widget& window = widget("pnl_window");
        if (!tower) return close();
        MaskLayer::addon(*this);
        Widget& target = tower->widget("btn_guajiInfo");
        const Vec2 goal = window.parent()->toLocal(target.toWorld({target.size().width / 2, target.size().height / 2}));
        window.run(sequence(together(moveTo(shrinkSeconds, goal), scaleTo(shrinkSeconds, shrunkScale),
                                     sequence(delay(shrinkSeconds - fadeSeconds), fadeOut(fadeSeconds))),
                            call([this] {
                                MaskLayer::remove(*this);
                                if (Screen* tower = Dialogs::find("oilfieldNew"))
                                    tower->widget("btn_guajiInfo").setVisible(true);
                                close();
                            })));
    }

    Int _curFloor = 0, _topFloor = 0;
    bool _isDouble = false;
    bool _isClosing = false;
    std::map<const Node*, Subscription> _countdowns;
};

const ScreenEntry<OilfieldGuaji> entry{"OilfieldGuaji", {.layout = "oilfield_sweeplist1", .popup = true}};

} // namespace
} // namespace sortie
