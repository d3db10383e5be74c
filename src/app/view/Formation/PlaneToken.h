#pragma once

#include "app/data/PlaneData.h"
#include "app/db/Row.h"
#include "app/view/common/NodeCell.h"

namespace sortie {

/// An aircraft seen from above, with its name and class, as it stands on a slot of the formation.
class PlaneToken final : public NodeCell {
public:
    explicit PlaneToken(std::string nodeName);

    void reloadPlaneCell(const Plane& unit);
    void showEnemy(Row plane, bool isBoss);

private:
    void fill(Row unit, bool isMain, float iconScale);
};

} // namespace sortie
