#pragma once

#include "engine/ui/Widget.h"

namespace sortie {

class Light;

/// The 3D view behind the main city: the planes of the formation under the hour's sky.
class CityShowcase {
public:
    /// The view fills the panel; its light hangs on the screen and follows it.
    CityShowcase(Node& screen, Widget& panel);

    /// Shows the formation as it is now.
    void initPlane();
    void hidePlanes();
    /// The city has been covered by a full screen; it can be seen again.
    void pauseAni();
    void resumeAni(bool isOnTop);

private:
    void setRunning(bool running);

    Node& _screen;
    Widget& _panel;
    Handle<Light> _light;
    bool _covered = false;
};

} // namespace sortie
