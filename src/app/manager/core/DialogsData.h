#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sortie {

/// What the top bar counts over a screen or shop page.
enum class BannerCoin {
    game = 0,    ///< energy, oil, gold and diamonds
    MysShop = 2, ///< refresh cards and PF coins
    EquipStore,
    TacticShop,
    UnionStore,
    WorldBossStore,
    PvpStore,
    SpyActionStore,
    UnionScience,
    MunitionStore,
    PlayerHonor,
    PlaneJuniorLotteryNew,
    BattlefieldStore,
    ArenaWorldWarStore,
    chapterStars = 9999,
};

/// The shared backgrounds.
enum class Background { none, common, black, boss, formation, activity, air, festival };

/// How the screen stack treats a screen. Name the ones that differ from the default, in this order.
struct ScreenTraits {
    /// The layout file, without folder or ending; none gives an empty root.
    std::string_view layout = {};
    /// Does not cover the display, so the screen below stays visible.
    bool popup = false;
    /// Closing moves it to the bottom of the stack, and showing it again calls `reEnter`.
    bool keepAlive = false;
    /// Shows the top bar, and what that counts.
    bool banner = false;
    BannerCoin bannerCoin = BannerCoin::game;
    bool noBannerResource = false;
    /// Opens without the entry animations.
    bool noBannerAni = false;
    /// Shows or hides the tab bar. Absent: the screens below decide.
    std::optional<bool> footer = {};
    Background background = Background::none;
    /// Always or never shows the chat button. Absent: never over a popup, elsewhere the player's setting decides.
    std::optional<bool> chatButton = {};
    /// No tutorial check when it is shown, or when it comes back to the top after a close.
    bool showNoCheckGuide = false;
    bool closeNoCheckGuide = false;
    /// Lets touches that hit none of its widgets through to the screens below.
    bool noTouchGuard = false;
    /// A popup that hides the node `_glcallsLayer` (the 3D view) of the full screen directly under it.
    bool hideGLcallsLayer = false;
    /// Is never opened.
    bool blackListed = false;
};

/// The traits of all screens by name. A screen declares its own through its `ScreenEntry`.
namespace DialogsData {

/// The defaults for a name that nobody declared.
const ScreenTraits& traits(std::string_view name);

/// Whether the chat button shows over a screen, given the player's "main city only" setting.
bool showsChatButton(std::string_view name, bool isMainOnly);

/// Declares the traits of something that is not a screen, such as the coin of a shop page or the background of an
/// activity page.
struct Entry {
    Entry(std::string name, const ScreenTraits& traits);
};

} // namespace DialogsData
} // namespace sortie
