// A player who does just what the tutorial says.

#include "app/data/PlayerData.h"
#include "app/db/Row.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/Screen.h"
#include "engine/host/Host.h"
#include "tools/drive/Command.h"
#include "tools/drive/Finger.h"

#include <filesystem>

namespace sortie::drive {
namespace {

constexpr double secondsPressed = 0.15, secondsBetweenTaps = 0.6;
/// Longer than any battle of the lessons.
constexpr double secondsUntilLocked = 60;
/// Long enough for a row's brackets to close and its bubble to open.
constexpr double secondsUntilDrawn = 1.2;

using Shots = std::optional<std::filesystem::path>;

/// Draws the screen once the row has settled, named after it.
void shootRow(Journey& journey, const std::filesystem::path& folder, Int row) {
    journey.advance(secondsUntilDrawn);
    std::filesystem::create_directories(folder);
    const auto file = folder / fmt::format("row{:02}-{}.png", row, Dialogs::getCurDialogName());
    if (!host::screenshot(stage(), 1).savePng(file)) throw Failure(fmt::format("{} cannot be written", file.string()));
}

/// Where the tutorial asks for a tap now; on a popup that no lesson names, its way out.
std::optional<Vec2> whereToTap() {
    const std::string top = Dialogs::getCurDialogName();
    const Screen* screen = Dialogs::find(top);
    const Vec2 middle = Rect({0, 0}, stage().visibleSize()).center();
    if (top != GuideManager::getDialogName()) {
        for (const char* name : {"btn_ok", "btn_close"})
            if (const Node* button = screen->find(name); button && button->shown() && DialogsData::traits(top).popup)
                return button->screenBox().center();
        return DialogsData::traits(top).popup ? std::optional(middle) : std::nullopt;
    }
    if (GuideManager::getUIName().empty()) return middle;
    const Node* target = GuideTargets::find(top, GuideManager::getUIName());
    return target && target->shown() ? std::optional(target->screenBox().center()) : std::nullopt;
}

/// Taps until the tutorial stops, or `until` holds. With `shots`, draws every row and every screen on the way.
void follow(Journey& journey, const std::function<bool()>& until, const Shots& shots = {}) {
    Int row = 0;
    double since = 0;
    std::string shot;
    while (GuideManager::isGuideStart() && !until()) {
        if (std::exchange(row, GuideManager::currentId()) != GuideManager::currentId()) since = stage().elapsed();
        const std::string seen = fmt::format("{} {}", row, Dialogs::getCurDialogName());
        if (shots && std::exchange(shot, seen) != seen) shootRow(journey, *shots, row);
        if (stage().elapsed() - since > secondsUntilLocked)
            throw Failure(fmt::format("the tutorial is stuck at row {}, on {}", row, Dialogs::getCurDialogName()));
        if (const auto point = whereToTap()) {
            Finger::pressAt(*point);
            journey.advance(secondsPressed);
            Finger::lift(journey);
        }
        journey.advance(secondsBetweenTaps);
    }
}

void followLessons(Journey& journey, const Words& words) {
    const Int untilStep = floorToInt(words.number(0, 1e9));
    const Shots shots = words.size() > 2 && words.text(1) == "shots" ? Shots(words.text(2)) : std::nullopt;
    follow(
        journey, [untilStep] { return PlayerData.guideId >= untilStep; }, shots);
    if (!words.empty() && PlayerData.guideId < untilStep)
        throw Failure(fmt::format("the tutorial ended at row {}", GuideManager::currentId()));
}

void followLessonsToRow(Journey& journey, const Words& words) {
    const Int row = floorToInt(words.number(0));
    follow(journey, [row] { return GuideManager::currentId() >= row; });
    if (GuideManager::currentId() < row)
        throw Failure(fmt::format("the tutorial ended at row {}", GuideManager::currentId()));
}

const Command command{"follow lessons", "[STEP [shots FOLDER]]",
                      "taps only what the tutorial highlights, until it stops or that step is saved; with shots, draws "
                      "each row",
                      followLessons};
const Command toRow{"follow lessons to", "ROW", "the same, until the tutorial reaches that row", followLessonsToRow};

} // namespace
} // namespace sortie::drive
