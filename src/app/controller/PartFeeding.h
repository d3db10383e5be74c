#pragma once

#include "app/data/BagData.h"

#include <set>
#include <vector>

namespace sortie {

/// One spare part or one item of a stack, as something that a part can be fed.
struct PartMaterial {
    Int id = 0, code = 0, grade = 0, lv = 1;
    Int addExp = 0;
    bool isSelected = false;
};

/// The choice of materials with which a part is strengthened, and what they would do for it.
class PartFeeding {
public:
    PartFeeding() = default;
    /// Lists the bag's materials, and selects those of the grades until the part would reach its cap.
    PartFeeding(const Equipment& part, Int maxLv, const std::set<Int>& grades, const Bucket<Equipment>& bag);

    const std::vector<PartMaterial>& allMaterials() const { return _materials; }
    std::vector<PartMaterial> selected() const;
    /// Takes or releases a material. False when the part has no room for it.
    bool toggle(std::size_t index);

    /// The experience of the selection, which is also its price in gold.
    Int fittingAddExp() const { return _addExp; }
    bool expOutOfRange() const { return _addExp > _room.maxExp; }
    Int levelsAdded() const;
    /// The selection holds something that the player might regret losing.
    bool isPrecious() const;
    /// "id,count|id,count".
    std::string mergeRequestData() const;

    /// The experience bar of the part's level: how full it is without and with the selection, and what it reads. It
    /// is full and reads "MAX" at the top level, and at a level for which the table has no next step.
    struct ExpBar {
        float storedPercent = 100, addedPercent = 100;
        std::string text = "MAX";
    };
    ExpBar expBar() const;

    /// The experience that brings a part to its cap, and the most that it can take.
    struct Room {
        Int enoughExp = 0, maxExp = 0;
    };
    static Room roomOf(const Equipment& part, Int maxLv);
    /// A part item that is neither fitted nor reformed.
    static bool isMaterial(const Equipment& entry);
    /// What one unit of an entry gives: its own worth, and all that it has been fed.
    static Int expOf(const Equipment& entry);
    /// The level that so much more experience would bring a part to.
    static Int levelAfter(const Equipment& part, Int addExp, Int maxLv);
    /// The experience of all the levels below this one.
    static Int expToReach(Int grade, Int level);

private:
    Equipment _part;
    Int _maxLv = 0, _addExp = 0;
    Room _room;
    std::vector<PartMaterial> _materials;
};

} // namespace sortie
