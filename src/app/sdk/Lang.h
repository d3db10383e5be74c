/*
 * Holds the start-up texts as compile-time pairs, so they can be used without loading anything. A
 * pair becomes a string when it is converted, through `text()`, which looks at the language at
 * that moment. Texts with a "%s" have to go through `fill` instead, since a plain conversion
 * leaves the placeholder in.
 */
#pragma once

#include <string>
#include <string_view>

/// The texts of the start-up screens, which run before any table may be read.
namespace sortie::Lang {

/// One text in both languages; it converts to that of `Config.LANGUAGE`.
struct Text {
    // The views own no characters, so a text must be built from literals or from something else
    // that outlives it.
    std::string_view cn;
    std::string_view en;

    std::string text() const;
    // A string that was converted earlier keeps its language when `Config.LANGUAGE` changes later.
    operator std::string() const { return text(); }
};

inline constexpr Text CHECKING{"版本检测中", "Version detection"};
inline constexpr Text CHECK_ERROR{"游戏版本检测出错，请检查您的网络或者联系客服人员帮助解决。",
                                  "Game version detection error, please check the network your network."};
inline constexpr Text CONFIRM{"确定", "confirm"};
inline constexpr Text CONNECTION{"连接中", "Connection"};
inline constexpr Text DOWNLOAD{"下载中", "Downloading"};
inline constexpr Text DROP{"放弃", "give up"};
inline constexpr Text EXIT{"退出", "exit"};
inline constexpr Text NETWORK_DISCONNECTION{"网络断开，请重新连接网络!", "Network Disconnection"};
inline constexpr Text NET_ERROR{"网络错误", "network error"};
inline constexpr Text NET_WARNING{
    "亲，网络出错了，请检查您的网络，请在良好网络下体验游戏。",
    "Parents, network error, please check your network, please experience the game in a good network."};
inline constexpr Text NO_CONFIGURATION{"无法连接游戏服务器，请检查网络后重试。",
                                       "The game's servers cannot be reached. Check your connection and try again."};
// Needs `fill`: with "12" the English text reads "Free 12 MB and try again."
inline constexpr Text NO_SPACE{"存储空间不足，请清理出 %s MB 后重试。",
                               "There is not enough room for the update. Free %s MB and try again."};
inline constexpr Text RETRY{"重试", "retry"};
inline constexpr Text UPDATE{"更新", "update"};
inline constexpr Text UPDATE_ERROR{"游戏更新出错，请检查您的网络或者联系客服人员帮助解决。",
                                   "Game update error, please check the network your network."};
inline constexpr Text UPDATE_RESOURCE{"更新资源", "Hotupdate resources"};
inline constexpr Text UPDATE_SHOP_TIP{
    "好消息！咱游戏有大版本更新了，请前往商店中下载最新版本。",
    "We have a large version of the game updated, please go to the store and download the latest version."};
// Neighbouring literals join into one, and only the comma parts the Chinese from the English.
// Without it both would land in `cn` and `en` would be empty.
inline constexpr Text UPDATE_TIP{
    "好消息！咱游戏有大版本更新了，剩余更新包大小为 %s MB，请您接着下载更新吧。"
    "咱游戏的任何下载都是支持断点续传的，请不必担心中途断网的情况。",
    "Our game has a large version of the update, the remaining update package size is %s MB, please download the "
    "update "
    "bar. I download any of the game is to support HTTP, please do not worry about halfway off the net situation."};
inline constexpr Text UPDATE_TIP3{"游戏资源有更新，更新包大小为 %s MB",
                                  "The game resources are updated and the update packet size is %s MB"};
inline constexpr Text UPDATE_TITLE{"版本更新", "Version update"};
inline constexpr Text UPDATING{"更新中", "Updating"};
// The leading space sets it apart from a text placed before it.
inline constexpr Text WAIT{" 请稍后", " wait"};

/// The text with its "%s" replaced.
std::string fill(const Text& text, std::string_view value);
/// The file of a text that is drawn as a picture.
std::string getFonts(std::string_view name);

} // namespace sortie::Lang
