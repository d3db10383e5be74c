/*
 * Holds the formation state and looks up cells by signed position code.
 */
#include "app/data/FormationData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

FormationState FormationData;

namespace {
const StateEntry entry{"FormationData", FormationData};
} // namespace

const FormationCell& FormationRows::at(Int position) const {
    static const FormationCell none;
    // std::ssize is signed, which keeps the comparisons right for negative codes. Code 2 gives
    // main[1], -2 gives helpers[1], and 0 the shared empty cell.
    if (position > 0 && position <= std::ssize(main)) return main[position - 1];
    if (position < 0 && position >= -std::ssize(helpers)) return helpers[-position - 1];
    return none;
}

} // namespace sortie
