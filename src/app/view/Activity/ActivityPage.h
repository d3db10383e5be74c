#pragma once

#include "app/controller/ActivityController.h"
#include "app/lib/Asset.h"
#include "app/lib/Notices.h"
#include "app/manager/core/Screen.h"

#include <algorithm>
#include <functional>

namespace sortie {

/// The layout that a tab's page shows: the one that the show names, unless it is none or would reach outside the
/// layouts, or else the fallback.
inline std::string_view shownLayout(const ActShow* tab, std::string_view fallback) {
    const bool named = tab && !tab->layout.empty() && !Asset::path("", tab->layout, "").empty();
    return named ? std::string_view(tab->layout) : fallback;
}

/// The base of a page of the activity hub. A page is a screen registered under the name of its kind, the
/// `clientClass` that the server gives a tab, and the hub embeds it with the tab's show id as `_param`. It finds the
/// nodes that it works on from there, and keeps ids, never pointers, since any reply may replace the tree.
class ActivityPage : public Screen {
protected:
    /// When a countdown reads the end of its node: once, as the page opens, or again on every tick.
    enum class EndReading { once, everyTick };

    /// The id of the tab's show, which is also that of its top node.
    Int showId() const { return _param.toInt(); }
    const ActShow* show() const { return ActivityController::getActShow(showId()); }
    /// A node as requests name it: the show's own node by its number, a node below it by the text key under which the
    /// tree holds it.
    Value requestId(ActivityController::ActId node) const {
        if (!node) return {};
        return *node == showId() ? Value(*node) : Value(std::to_string(*node));
    }

    /// Loads the layout that the show names: the server's choice, unless it is none or would reach outside the layouts.
    void loadShownLayout(std::string_view fallback) { loadLayout(shownLayout(show(), fallback)); }

    /// The show's title picture in that image.
    void showTitle(std::string_view imageName = "img_title") {
        if (const ActShow* tab = show())
            image(imageName).setPicture(ActivityController::getTitlePicture(tab->titlePic));
    }

    /// Redraws the page whenever a reply changes the data of its show.
    void refreshOnShowData() {
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            if (changed.has(showId())) refresh();
        });
    }

    /// How a page that counts down to its show's end enters: drawn, titled, and the time left in "lbl_time".
    void enterWithCountdown(EndReading reading = EndReading::once) {
        refresh();
        showTitle();
        showCountdown("lbl_time", showId(), reading);
    }

    /// Scales the wheel "pnl_wheel" to the room that "pnl_stage" gives it, within the bounds, now and whenever the
    /// stage changes size. `fitted` runs after each fit.
    void fitWheel(float smallest, float largest, std::function<void()> fitted = {}) {
        const auto fit = [this, smallest, largest, fitted = std::move(fitted)] {
            const Widget& stage = widget("pnl_stage");
            Widget& wheel = widget("pnl_wheel");
            const float room = std::min(stage.height() / wheel.height(), stage.width() / wheel.width());
            wheel.setScale(std::clamp(room, smallest, largest));
            if (fitted) fitted();
        };
        widget("pnl_stage").whenResized(fit);
        fit();
    }

    /// What else a page redraws every second, while its countdown runs.
    virtual void onCountdownTick() {}

    /// The time left until the node ends, in the label, now and every second until it reaches 0. With
    /// `EndReading::everyTick` the end is read again every second, so a refresh that moves it is followed.
    void showCountdown(std::string_view labelName, ActivityController::ActId node,
                       EndReading reading = EndReading::once) {
        const Int endTime = ActivityController::getActTimePair(node).endTime;
        const auto tick = [this, labelName = std::string(labelName), node, endTime, reading] {
            const Int end =
                reading == EndReading::everyTick ? ActivityController::getActTimePair(node).endTime : endTime;
            const Int left = ActivityController::getRestTimeByEndTime(end);
            label(labelName).setText(L(111003) + " " + ExWord::timeConvert2(static_cast<double>(left)));
            if (left <= 0) stopEverySecond();
            onCountdownTick();
        };
        everySecond(tick);
        tick();
    }
};

} // namespace sortie
