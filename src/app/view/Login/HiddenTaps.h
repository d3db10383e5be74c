#pragma once

#include <string>

namespace sortie {

/// The development switches behind the login screen's invisible buttons. The setting `hiddenTaps` holds their
/// sequences.
class HiddenTaps {
public:
    /// The fourth tap completes a sequence; further ones are ignored until `clear`.
    void tap(int button);
    void clear() { _taps.clear(); }

private:
    std::string _taps;
};

} // namespace sortie
