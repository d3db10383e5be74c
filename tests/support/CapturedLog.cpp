/*
 * Diverts the log into memory from construction to destruction. The sink captures `this`, so the
 * object can't be copied. The sink that it replaces gets no lines meanwhile and is put back at the
 * end, so nested captures must end in reverse order.
 */
#include "tests/support/CapturedLog.h"

#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {

CapturedLog::CapturedLog() {
    _previous = Log::setSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::diagnostic) _diagnostics.emplace_back(line);
        // The newline keeps a search from matching across two lines.
        _everything.append(line).append("\n");
    });
}

CapturedLog::~CapturedLog() {
    Log::setSink(std::move(_previous));
}

bool CapturedLog::hasDiagnostic(std::string_view part) const {
    return std::ranges::any_of(_diagnostics, [&](const std::string& line) { return Strings::contains(line, part); });
}

bool CapturedLog::mentions(std::string_view part) const {
    return Strings::contains(_everything, part);
}

} // namespace sortie
