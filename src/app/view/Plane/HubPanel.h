#pragma once

#include "app/manager/core/Screen.h"

namespace sortie {

/// A tab of the plane hub: what one unit wears. It registers with a `ScreenEntry` under its name ("RunePanel"). The hub
/// makes a new one for every change of tab or unit, and refreshes the live one after every reply.
///
/// It covers the view of the airfield, so its slots stand at the left and right edges and nothing else takes touches.
class HubPanel : public Screen {
public:
    /// The hub's put-all button, which only the rune tab shows.
    virtual void btnPutAllOn() {}

protected:
    Int curPlaneId() const { return _param.toInt(); }
};

} // namespace sortie
