#pragma once

#include "engine/core/Value.h"

#include <source_location>

namespace sortie {

/// Errors, milestones and events that the client posts to the report endpoints. No reply is read, nothing is retried.
namespace Reports {

/// Makes `G_TRACKBACK` the handler of every exception that escapes an engine callback.
void installErrorHandler();

} // namespace Reports

/// Prints an error and posts it as a log record; during the tutorial also as a game report. Returns the full message.
std::string G_TRACKBACK(std::string_view error, std::string_view trace = {});
/// Posts the caller's place as a log record.
void G_TRACKBACK_LINE(std::string_view prefix = {}, std::source_location caller = std::source_location::current());
void G_GAME_REPORT(const Value& type, const Value& text = {});
/// Reports a milestone of the first start: once a code, on Android, until somebody has logged in on the device.
void G_SDK_REPORT(Int code);
/// Reports a player's action, once for each user.
void G_PIVOTAL_REPORT(const Value& id, std::string_view description);

namespace MsgReport {

std::string getLogMsg(std::string_view text);
void sendData(const std::string& url, std::string_view json);
void report(const std::string& url, std::string_view text);

} // namespace MsgReport

/// Prints values in a frame that is easy to find in the log.
void QuibSay(std::initializer_list<Value> values);

} // namespace sortie
