#pragma once

#include "engine/core/Value.h"

#include <functional>

/// Brings tables, texts, layouts and art up to the newest version that the server offers for this device.
namespace sortie::HotUpdate {

enum class Outcome { nothingApplied = 2, allApplied = 999 };

/// Where the hot update looks for packages, and what it shows meanwhile.
struct Source {
    std::string deviceId;
    /// The stored version is appended to it.
    std::string checkUrl;
    std::string packageUrl;
    std::string backgroundPath;
};

/// Puts the update screen on the running scene and checks on the next frame. The completion runs at most once, and
/// never after a forced app update or an exit.
void start(Source source, std::function<void(Outcome)> completion);

/// The folder of the version in use, which the search paths put first; empty while the shipped files are used.
std::string unpackedFolder();
/// Removes what updates have unpacked and forgets the version that they reached, so that the next check offers them
/// again. For a file of theirs that cannot be read.
void dropUnpacked();

/// An absent whitelist admits every device.
bool isInWhiteList(const Value& whitelist, std::string_view deviceId);
/// The package URL with the host and the folder that a check reply names, where it names them.
std::string redirectedPackageUrl(const std::string& packageUrl, const std::string& server, const std::string& path);
/// Millions of bytes to two decimals, and never less than 0.01.
std::string megabytes(Int bytes);
/// The same, rounded up, for the room that the player is asked to make.
std::string megabytesToFree(Int bytes);

} // namespace sortie::HotUpdate
