#pragma once

#include "app/controller/GrowthRules.h"
#include "app/manager/core/Screen.h"

#include <array>
#include <optional>

namespace sortie {

/// The ways in which a unit grows: the tabs of the growth screen, and the `type` that it is opened with.
enum GrowthKind : Int {
    TYPE_SJ = 1, ///< level-up
    TYPE_GZ,     ///< reform
    TYPE_PY,     ///< reroll; planes only
    TYPE_JY,     ///< research
    TYPE_SX,     ///< stars; planes only
    TYPE_SP,     ///< grade-up; UAVs only
};

/// One side of a comparison: a level, and a text for each attribute.
struct GrowthColumn {
    GrowthColumn(Int ofLevel, std::vector<std::string> texts) : level(ofLevel), values(std::move(texts)) {}
    GrowthColumn(Int ofLevel, const GrowthRules::Attributes& numbers);

    Int level;
    std::vector<std::string> values;
};

/// How a panel's cost slots differ from the usual ones.
struct CostSlotOptions {
    /// Gold shows what the player has beside the price, as the other costs do.
    bool showsGoldOwned = false;
    /// The icon and frame of an item that the player has none of are grey.
    bool greysWhenNoneOwned = false;
    /// The counts in these colours, when short and when enough, in place of the usual red and green.
    std::optional<std::array<Color, 2>> countColours;
};

/// The base of the growth screen's panels. One is made for a unit whenever the tab or the unit changes.
class GrowthPanel : public Component {
public:
    using Factory = GrowthPanel& (*)(Component& host, Widget& holder, Int unitId);
    /// Null where that kind of unit (a `TOOL_TYPE`) does not grow in that way.
    static Factory& factoryFor(Int unitType, GrowthKind kind);

    Int unitId() const { return curPlaneId; }

protected:
    GrowthPanel(std::string_view layoutName, Int unitId) : Component(layoutName), curPlaneId(unitId) {}

    /// The present record, good until the next reply.
    const Plane& unit() const { return PlaneData.find(curPlaneId); }
    std::string attackTypeName() const;

    /// Fills the layout's `<comparison>`. Without a next column, the present one moves to the middle.
    void showComparison(const GrowthColumn& present, const std::optional<GrowthColumn>& next);

    /// Of a plane or a UAV, only the copies that this unit may use up count.
    Int ownedOf(const Goods& cost) const;
    std::optional<Goods> firstShortOf(const std::vector<Goods>& costs) const;
    /// Fills the slots of "row_costs" and hides those left over.
    void showCosts(const std::vector<Goods>& costs, std::function<void(const Goods&)> onTapped,
                   CostSlotOptions options = {});
    void openDropGuide(Int code);
    /// Also says how many are needed, so that a sweep for them can lead back here.
    void openDropGuide(const Goods& needed);

    /// Sends a step whose change of power waits for its effect or its popup. `onReply` gets the record as it was.
    void sendStep(std::string_view message, const Value& content,
                  std::function<void(const Plane& old, const Value& reply)> onReply);
    /// Three seconds of effects on the airfield, during which no touch gets through.
    void playReformShow(std::function<void()> onDone);
    /// Opens the result popup of the kind "reform", "research" or "upgradeStar".
    void showResult(std::string_view kind, const Plane& old, const GrowthColumn& before, const GrowthColumn& after,
                    const std::vector<std::string>& activations = {});

    void onExit() override;

    const Int curPlaneId;

private:
    Handle<Node> _mask;
};

/// Shows the change of power that a growth step has held back, if there is one.
void showHeldForceChange(std::optional<Vec2> onScreen = {});

/// Registers a panel, at file scope: `const GrowthPanelEntry<PlaneReform> entry{TOOL_TYPE::PLANE, TYPE_GZ};`
template <class Panel>
struct GrowthPanelEntry {
    GrowthPanelEntry(Int unitType, GrowthKind kind) {
        GrowthPanel::factoryFor(unitType, kind) = [](Component& host, Widget& holder, Int unitId) -> GrowthPanel& {
            return host.embed<Panel>(holder, unitId);
        };
    }
};

} // namespace sortie
