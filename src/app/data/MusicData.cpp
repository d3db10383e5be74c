/*
 * Translates the names of effects and pieces of music into file paths by means of constant tables.
 * An effect is checked against the list of names and then against a short list of exceptions,
 * while music is found by its position in two parallel arrays. A name that is not listed gives an
 * empty string in both cases. Nothing here changes at run time, so the functions can be called in
 * any order.
 */
#include "app/data/MusicData.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace sortie::MusicData {
namespace {

// An effect has to be listed here to get a path at all; an entry in `EFFECT_FILES` alone is not
// enough. If its file bears the same name, this list is the only place to add it.
constexpr std::string_view EFFECT_NAMES[] = {"windowClose",
                                             "windowOpen",
                                             "baseButton",
                                             "tabSwitch",
                                             "storeBuy",
                                             "storeRefresh",
                                             "planeSwitch",
                                             "equipColSlide",
                                             "planeColSlide",
                                             "planeGrow",
                                             "equipGrow",
                                             "otherGrow",
                                             "propGet",
                                             "planeDraw",
                                             "planeDraw1",
                                             "planeDraw2",
                                             "planeFormation",
                                             "mailGet",
                                             "taskColSwitch",
                                             "messageSend",
                                             "screenTip",
                                             "soilderRankSlide",
                                             "levelUp",
                                             "vipScoreGet",
                                             "planeAccelerate",
                                             "oceanWave",
                                             "copterTakeOff",
                                             "copterFly",
                                             "planeTakeOff",
                                             "planeSlip",
                                             "groundMissileShoot",
                                             "armoredCarRun",
                                             "chineseWoman",
                                             "chineseMan",
                                             "americanWoman",
                                             "americanMan",
                                             "europeanWoman",
                                             "europeanMan",
                                             "sovietWoman",
                                             "sovietMan",
                                             "VSBattle",
                                             "planeFly",
                                             "missileFly",
                                             "machineGunShoot",
                                             "aircraftGunShoot",
                                             "missileShoot",
                                             "zimudanfashe",
                                             "zimudanjizhong",
                                             "missileBomb1",
                                             "missileBomb2",
                                             "missileBomb3",
                                             "machineGunBomb",
                                             "aircraftGunBomb",
                                             "planeBomb",
                                             "skilloil",
                                             "jiguang",
                                             "planeEvade",
                                             "missileSlip",
                                             "planeBurn",
                                             "jointSkill",
                                             "generalSkill",
                                             "warning",
                                             "warning1",
                                             "battleWin",
                                             "battleLose",
                                             "lightning",
                                             "starGot"};

// Effects whose file is not named after them.
constexpr std::pair<std::string_view, std::string_view> EFFECT_FILES[] = {
    {"windowOpen", "baseButton"}, {"planeFormation", "baseButton"},
    {"levelUp", "levelup"},       {"copterTakeOff", "copterFly"},
    {"VSBattle", "vs"},           {"missileSlip", "planeEvade"},
};

// Each name belongs to the path at the same position in `MUSIC_FILES`, so both arrays must be
// extended and reordered together. Whole paths are kept because they follow no single pattern:
// "level" shares the file of "homeCity", and "battleEnvironment" lies in the effect folder.
constexpr std::string_view MUSIC_NAMES[] = {"homeCity", "battle", "level", "battleEnvironment"};
constexpr std::string_view MUSIC_FILES[] = {"music/music/homeCity.mp3", "music/music/battle.mp3",
                                            "music/music/homeCity.mp3", "music/effect/battleEnvironment.mp3"};
// Stops the build when an entry is added to one array only. It compares lengths, so it does not
// notice a different order.
static_assert(std::size(MUSIC_NAMES) == std::size(MUSIC_FILES));

} // namespace

// "mailGet" has no exception and becomes "music/effect/mailGet.mp3", while "levelUp" becomes
// "music/effect/levelup.mp3". Asking for "levelup" gives an empty string, since that spelling is a
// file and not a listed name.
std::string effect(std::string_view name) {
    // Without this test a misspelt name would still produce a path that looks valid.
    if (std::ranges::find(EFFECT_NAMES, name) == std::end(EFFECT_NAMES)) return {};
    std::string_view file = name;
    for (const auto& [effectName, otherFile] : EFFECT_FILES) {
        // Compares with the name asked for and not with `file`, so exceptions do not chain:
        // "missileSlip" ends at "planeEvade" even if that name were given another file. The loop
        // runs on after a match, so if a name were entered twice, the last entry would win.
        if (effectName == name) file = otherFile;
    }
    // The view is made a string first because a literal and a view cannot be joined with `+`.
    return "music/effect/" + std::string(file) + ".mp3";
}

std::string music(std::string_view name) {
    // The distance from the start of the array is the index of the path. For "level" it is 2,
    // which picks the third path, "music/music/homeCity.mp3".
    const auto found = std::ranges::find(MUSIC_NAMES, name);
    // Must come before the indexing: for an unknown name the distance would be 4, one past the
    // last of the four paths.
    if (found == std::end(MUSIC_NAMES)) return {};
    return std::string(MUSIC_FILES[found - std::begin(MUSIC_NAMES)]);
}

// The span points into a constant table that lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const std::string_view> effectNames() {
    return EFFECT_NAMES;
}

std::span<const std::string_view> musicNames() {
    return MUSIC_NAMES;
}

} // namespace sortie::MusicData
