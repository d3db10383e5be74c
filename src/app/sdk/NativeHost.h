#pragma once

#include "app/sdk/HostBridge.h"

/// The phone's side of the bridges. This program runs on desktops, so the phone is simulated: the setting
/// `simulatedHost` gives its facts and its channel account, and its SDK dialogs are sheets over the game.
namespace sortie::NativeHost {

/// A call into the host, as the simulated phone records it.
struct Invocation {
    std::string className;
    std::string method;
    Value arguments;
};

/// Calls a static method of a host class. Nothing when the call failed, as it does for a class of another platform.
std::optional<Value> call(std::string_view className, std::string_view method, const Value& arguments = {},
                          HostCallback callback = {});
/// The latest calls, oldest first.
const std::vector<Invocation>& history();

/// Registers one of the game's functions that the host calls by name.
struct NamedCallback {
    NamedCallback(std::string name, HostCallback function);
};
/// False when there is no function of that name.
bool callGame(std::string_view name, const std::string& text = {});
/// The app has come back to the foreground.
void resume();

} // namespace sortie::NativeHost
