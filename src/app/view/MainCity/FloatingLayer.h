#pragma once

#include "app/manager/core/Component.h"
#include "engine/scene/Stage.h"

namespace sortie {

/// A layer over all screens that takes one widget out of the main city's layout, so that it outlasts screen changes.
/// Touches beside the widget pass through.
class FloatingLayer : public Component {
public:
    /// Makes the layer unless it exists, in which case the new widget is only dropped.
    template <class Layer>
    static void adopt(Handle<Layer>& layer, Widget& taken) {
        if (layer) return taken.removeFromParent();
        Owned<Layer> made = makeNode<Layer>(taken);
        layer = made.get();
        stage().scene().addChild(std::move(made), ZOrder::effects);
    }

protected:
    FloatingLayer(std::string layerName, Widget& taken, float order) {
        setName(std::move(layerName)).setGlobalOrder(order);
        fitInto(stage().visibleSize());
        Placement place = taken.placement();
        place.portable = true;
        taken.setPlacement(place).reparent(*this);
    }
};

} // namespace sortie
