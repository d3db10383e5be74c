#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace sortie {

namespace Log {

enum class Level { debug, info, warning, diagnostic };
using Sink = std::function<void(Level, std::string_view)>;

void write(Level level, std::string_view line);
/// Replaces where lines go (standard error at first) and returns the sink that was in place.
Sink setSink(Sink sink);
/// Whether standard error gets the debug lines too; at first it does not.
void showDebugLines(bool shown);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log

/// Reports something missing or broken (a widget, text, picture, row, file): harmless to the player, fatal to a test.
template <class... Args>
void diagnostic(fmt::format_string<Args...> format, Args&&... args) {
    Log::write(Log::Level::diagnostic, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Receives an exception's text and a call trace.
using ErrorHandler = std::function<void(const std::string& message, const std::string& trace)>;
void setErrorHandler(ErrorHandler handler);

/// The calls that led here, one a line.
std::string callTrace();

/// The text of the exception being handled.
std::string describeCurrentException();
/// Makes a diagnostic of the exception being handled and passes it to the error handler.
void reportCurrentException() noexcept;

/// Runs a callback so that an exception ends in the error handler and the game runs on. False when one did.
template <class Callback>
bool guard(Callback&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

} // namespace sortie
