/*
 * Sends log lines to one replaceable sink and uncaught exceptions to one replaceable handler.
 * `guard` catches what a callback throws and calls `reportCurrentException`, which logs it before
 * the handler gets its turn.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <memory>
#include <utility>

namespace sortie {
namespace {

bool debugLinesShown = false;

void writeToStandardError(Log::Level level, std::string_view line) {
    // Debug lines are held back only here; a sink set in its place receives them too.
    if (level == Log::Level::debug && !debugLinesShown) return;
    const char* prefix = level == Log::Level::diagnostic ? "diagnostic: "
                         : level == Log::Level::warning  ? "warning: "
                                                         : "";
    fmt::print(stderr, "{}{}\n", prefix, line);
}

Log::Sink& sink() {
    static Log::Sink current = writeToStandardError;
    return current;
}

ErrorHandler& errorHandler() {
    static ErrorHandler current;
    return current;
}

} // namespace

std::string describeCurrentException() {
    try {
        // Rethrows the exception being handled to learn its type. Outside a catch block there is
        // none, and this would end the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Log::write(Level level, std::string_view line) {
    if (sink()) sink()(level, line);
}

Log::Sink Log::setSink(Sink replacement) {
    return std::exchange(sink(), std::move(replacement));
}

void Log::showDebugLines(bool shown) {
    debugLinesShown = shown;
}

std::string callTrace() {
    void* frames[32];
    const int count = backtrace(frames, std::size(frames));
    // The names are one allocation, so freeing the array frees them all. It is null on failure,
    // and the trace is then empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    std::string trace;
    for (int i = 0; names && i < count; ++i) trace.append(names[i]).append("\n");
    return trace;
}

void setErrorHandler(ErrorHandler handler) {
    errorHandler() = std::move(handler);
}

void reportCurrentException() noexcept {
    static bool insideHandler = false;
    const std::string message = describeCurrentException();
    diagnostic("uncaught error: {}", message);
    // An exception thrown by the handler comes back here through `guard`. It is logged, but the
    // handler is not called again, which would recurse without end.
    if (!errorHandler() || insideHandler) return;
    insideHandler = true;
    guard([&] { errorHandler()(message, callTrace()); });
    insideHandler = false;
}

} // namespace sortie
