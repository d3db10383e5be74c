#pragma once

#include "engine/core/Lifetime.h"

#include <functional>
#include <string>
#include <string_view>

namespace sortie {

class Node;

/// The one 1-second tick that every countdown hangs on, under a key of its own.
namespace Clock {

void start();
/// Stops the tick and forgets every key.
void destroy();
/// Calls each registered function once, as the passing of a second does.
void tick();

/// Replaces what the key held. The function ends with its owner, if it has one.
void addTimeFun(std::string_view key, std::function<void()> function, Life owner = {});
void removeTimeFun(std::string_view key);
bool isKeyExist(std::string_view key);

/// "01:02:05"; the hours are not wrapped, and a negative time reads as 0.
std::string formatTime1(double seconds);
/// "02:05"; whole hours are dropped.
std::string formatTime2(double seconds);

/// Replaces the node's actions by one that calls the function now and then every second.
void setTimer(Node& node, std::function<void()> function);

} // namespace Clock
} // namespace sortie
