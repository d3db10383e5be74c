/*
 * Turns the preload lists into a queue of groups and works them off in order, a few items a pass,
 * reporting a milestone as certain groups end. Entries that need no work still count, so percent
 * follows the items of all groups.
 */
#include "app/view/Login/LoginLoader.h"

#include "app/data/GlobalAsset.h"
#include "app/manager/core/ScreenRegistry.h"
#include "app/network/Reports.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"

#include <utility>

namespace sortie {
namespace {

using Items = std::deque<std::function<void()>>;

constexpr int modulesPerPass = 10;
constexpr Int sheetsLoaded = 1002, skyLoaded = 1003, screensLoaded = 1004;

// The exchange leaves the caller's list empty, so a loader built later finds nothing to repeat.
Items take(std::vector<std::function<void()>>& list) {
    const auto taken = std::exchange(list, {});
    return {taken.begin(), taken.end()};
}

Items take(std::vector<std::string>& names, void (*work)(const std::string&)) {
    Items items;
    for (const std::string& name : std::exchange(names, {})) items.push_back([name, work] { work(name); });
    return items;
}

void cachePicture(const std::string& name) {
    if (Picture::exists(name)) Picture::load(name);
}

void cacheSheet(const std::string& name) {
    loadSpriteSheet(name + ".plist");
}

/// For what needs no work here, and only counts towards the bar.
void count(const std::string&) {}

} // namespace

LoginLoader::LoginLoader() {
    // This single entry also keeps _total above zero when every other list is empty, and percent
    // divides by it.
    std::vector<std::string> sky{"sky box"};
    std::vector<std::string> keptScreens = ScreenRegistry::names();
    std::erase_if(keptScreens, [](const std::string& name) { return !DialogsData::traits(name).keepAlive; });

    _groups = {
        {.items = take(GlobalAsset.UICACHE_LIST, cachePicture)},
        {.items = take(GlobalAsset.SCRIPT_LIST, count), .itemsPerPass = modulesPerPass},
        {.items = take(GlobalAsset.PLIST_LIST, cacheSheet), .milestone = sheetsLoaded},
        {.items = take(GlobalAsset.SQL_PRELOAD)},
        {.items = take(sky, count), .milestone = skyLoaded},
        {.items = take(GlobalAsset.FORMAT_LIST)},
        {.items = take(keptScreens, count), .milestone = screensLoaded},
    };
    for (const Group& group : _groups) _total += static_cast<int>(group.items.size());
}

// A group of 25 items at ten a pass takes three passes, of 10, 10 and 5. The group leaves in the
// same pass as its last item, after its milestone is reported. An empty group still uses up one
// pass, and its milestone is reported too.
void LoginLoader::pass() {
    if (finished()) return;
    Group& group = _groups.front();
    for (int worked = 0; worked < group.itemsPerPass && !group.items.empty(); ++worked) {
        guard(group.items.front());
        group.items.pop_front();
        ++_done;
    }
    if (!group.items.empty()) return;
    if (group.milestone != 0) G_SDK_REPORT(group.milestone);
    _groups.pop_front();
}

} // namespace sortie
