#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace sortie {

/// Collects the log while it lives. Outside of one, a diagnostic fails the running test.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    bool hasDiagnostic(std::string_view part) const;
    /// Whether any line, of any level, holds the text.
    bool mentions(std::string_view part) const;
    const std::vector<std::string>& diagnostics() const { return _diagnostics; }

private:
    Log::Sink _previous;
    std::vector<std::string> _diagnostics;
    std::string _everything;
};

} // namespace sortie
