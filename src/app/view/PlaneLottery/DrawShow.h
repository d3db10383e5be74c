#pragma once

#include "app/data/Goods.h"
#include "app/view/common/DrawEffects.h"

namespace sortie {

/// The hall behind the draw screen, and the show of a draw's results in it. It drives the screen's widgets, and its
/// own actions pace the show: a wait for a tap pauses them.
class DrawShow final : public Node {
public:
    /// What the show asks of its screen.
    struct Host {
        Widget& screen;
        Int pool;
        /// Of the red-plane pack, while its activity runs.
        std::function<std::optional<Int>()> buyTimes;
        /// The results are laid out, so another draw may follow.
        std::function<void()> onLaidOut;
    };

    explicit DrawShow(Host host);

    /// False when the reply holds nothing to show.
    bool drawCallback(const Value& reply, Int count);
    /// Shows the button of the red-plane pack while that can be bought.
    void refreshRedPlaneButton();
    /// The demo battle of the tactic that was shown last.
    Int tacticShowId() const { return _tacticShowId; }

private:
    /// A drawn tactic or batch of UAV fragments.
    struct Result {
        Goods goods;
        Row record;
    };
    using Nodes = std::vector<Handle<Node>>;
    /// Where the cards of a batch lie on the screen, and their scale.
    struct Spread {
        float scale = 1;
        std::array<Vec2, 10> places{};
    };

    Nodes named(std::initializer_list<std::string_view> names) const;
    void setShown(std::initializer_list<std::string_view> names, bool shown);
    Widget& cards() const { return _host.screen.widget("pnl_cards"); }
    void clearResults(float cardScale);
    Vec2 placeOf(Vec2 designPoint) const;
    Vec2 inCards(Vec2 onScreen) const;
    Spread spreadTenPlanes() const;
    void moveRedPlanePanel(std::string_view anchor);
    Nodes beginSingle();
    void endSingle();
    void beginTen();
    void endTen();

    DrawReveal stagePlane(const Row& plane, Nodes hidden, std::function<void()> onEnd);
    void removePlane();
    void showOnePlane(const Row& plane);
    void showTenPlanes(std::vector<Int> codes);
    void revealRarePlane(const Row& plane);

    std::vector<Result> resultsIn(const Value& reply) const;
    void showOneResult(const Result& result);
    void showTenResults(const std::vector<Result>& results);
    Widget& addResultCard(const Result& result, int number);
    void describeTactic(Widget& card, const Row& tactic);
    void describeUAV(Widget& card, const Row& fragment);
    void showDetails(Widget& card, bool shown);
    void arrive(Widget& card, Vec2 designPoint, float scale = 1);
    void holdForTap(Widget& card, Vec2 designPoint);

    Host _host;
    Camera3D& _camera3D;
    Hangar& _hangar;
    Handle<Plane3DNew> _plane3D;
    Int _tacticShowId = 0;
};

} // namespace sortie
