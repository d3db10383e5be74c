#pragma once

#include "engine/scene/Node.h"

namespace sortie {

/// Keeps its children flat-on and upright to the camera that shows it.
class Billboard : public Node {
public:
    Billboard() { setUpdating(true); }

protected:
    Owned<Node> cloneSelf() const override;
    void entered() override { update(0); }
    void update(double seconds) override;
};

} // namespace sortie
