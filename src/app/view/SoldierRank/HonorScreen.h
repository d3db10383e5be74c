#pragma once

#include "app/manager/core/Screen.h"

namespace sortie {

/// The base of the medal screen and the rank ladder, which are two tabs of one title bar and each have a carousel.
class HonorScreen : public Screen {
protected:
    /// A carousel takes no input for this long after it has begun to turn.
    static constexpr double turnSeconds = 0.21;

    void checkUIHint() override;

    /// Lets the widgets "PREFIX1" to "PREFIXn", which show their new contents already, glide in from their neighbours'
    /// places: from the next slot for a step of 1, from the previous one for -1.
    void turnCarousel(std::string_view prefix, int slots, int step);
    void showWhereToGet(Int currency);

    /// A percentage is given in hundredths of a percent.
    static std::string bonusText(Int value, bool isPercent);
};

} // namespace sortie
