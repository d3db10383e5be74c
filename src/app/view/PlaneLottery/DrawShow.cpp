/*
 * Plays the result of a draw: one plane or ten, or one or ten tactics or UAV fragments.
 * drawCallback picks the branch from the pool and the count. A single result hides the screen's
 * controls through beginSingle and gets them back through endSingle; a batch does the same with
 * beginTen and endTen, and plays as one sequence of actions between them. Planes are revealed on a
 * 3D turntable that holds one plane at a time, while cards go into a container scaled about its
 * middle. That scale must be set by clearResults before positions are converted with placeOf or
 * inCards.
 */
#include "app/view/PlaneLottery/DrawShow.h"

#include "app/controller/DrawTerms.h"
#include "app/controller/TacticsController.h"
#include "app/data/PlaneLotteryData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/util/Common.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/PlaneLottery/PlaneLotteryRewardData.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Hangar.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/TacticCell.h"
#include "engine/model/Light.h"
#include "engine/scene/Stage.h"

namespace sortie {
namespace {

using Pools = PlaneLotteryState;
using namespace PlaneLotteryRewardData;

const std::string screenName = "PlaneLotteryNew";
constexpr Vec3 hallEye{-157, Camera3D::hallEyeHeight, 402}, hallTarget{40, 30, 0};
constexpr float shadowLift = .8f;

constexpr double cardSeconds = .3, placedCardSeconds = .05, revealSeconds = 2.05, arrivalSeconds = .25;
constexpr float arrivalScale = .1f;
/// At this scale the plane cards of the ring keep clear of each other.
constexpr float planeCardScale = .86f;
// Tactic delays are stored in rounds and shown in seconds: a delay of 15 is shown as 15 * .2 = 3.
constexpr double secondsPerRound = .2;
/// A plane card's design size, and the room kept between cards of a batch.
constexpr Size planeCard{200, 156};
constexpr float planeCardGap = 8;
/// A batch that has too little height for its ring lies in two rows of this many.
constexpr int planeRowLength = 5;
constexpr Int mostRedPlanePacks = 2;

// Handles that no longer lead to a node are passed over, since the nodes may go while a show is
// running.
void setAllVisible(const std::vector<Handle<Node>>& nodes, bool visible) {
    for (const Handle<Node>& node : nodes)
        if (node) node->setVisible(visible);
}

/// On a short screen the rows of a ring lie closer, and its cards shrink with them.
float ringScale() {
    // The scale never exceeds 1. A visible height of nine tenths of the design height gives .9,
    // and a taller screen keeps 1.
    return std::min(1.f, stage().visibleSize().height / designSize.height);
}

// Codes without a plane record are dropped, and the count is held to the number of ring positions,
// so later code can use an index into the codes for the positions too.
std::vector<Int> planeCodesIn(const Value& reply) {
    std::vector<Int> codes;
    for (const Value& plane : reply["planeList"])
        if (SQL::getPlane(plane["code"]) && codes.size() < _planePosition.size())
            codes.push_back(plane["code"].toInt());
    return codes;
}

} // namespace

DrawShow::DrawShow(Host host)
    : _host(std::move(host)), _camera3D(add<Camera3D>(Camera3D::hallFieldOfView(), Hangar::CAMERA_FLAG_5, hallEye,
                                                      hallTarget, Camera3D::hallFarPlane)),
      _hangar(add<Hangar>()) {
    _camera3D.camera().add<AmbientLight>(Colors::c_white);
    _camera3D.camera().add<DirectionalLight>(Vec3{-1, -1, 0}, Color{255, 233, 150}, .5f);
    _camera3D.setAutoShow(true, Camera3D::showSpeed);
    // After a touch the camera goes back to turning by itself, but not while it is running an
    // action, which the automatic turn would disturb.
    onNotice(Notice::PLANE3D_TOUCH_ENDED, [this] {
        if (_camera3D.camera().actionCount() == 0) _camera3D.setAutoShow(true, Camera3D::showSpeed);
    });
}

// Returns whether there was something to show. With nothing usable in the reply no show starts, so
// onLaidOut is called here; otherwise the show calls it.
bool DrawShow::drawCallback(const Value& reply, Int count) {
    // The comparison relies on the order of the pool numbers: those up to SENIOR_POOL give planes,
    // those above give tactics or UAV fragments.
    if (_host.pool <= Pools::SENIOR_POOL) {
        const std::vector<Int> codes = planeCodesIn(reply);
        if (!codes.empty()) {
            // The requested count decides the form, not the number of codes. A ten draw with fewer
            // usable planes still plays as a batch.
            count == DrawTerms::one ? showOnePlane(SQL::getPlane(codes[0])) : showTenPlanes(codes);
            return true;
        }
    } else {
        const std::vector<Result> results = resultsIn(reply);
        if (!results.empty()) {
            count == DrawTerms::one ? showOneResult(results[0]) : showTenResults(results);
            return true;
        }
    }
    _host.onLaidOut();
    return false;
}

// ---- The screen's controls

DrawShow::Nodes DrawShow::named(std::initializer_list<std::string_view> names) const {
    Nodes nodes;
    for (const std::string_view name : names) nodes.emplace_back(_host.screen.widget(name));
    return nodes;
}

void DrawShow::setShown(std::initializer_list<std::string_view> names, bool shown) {
    setAllVisible(named(names), shown);
}

void DrawShow::refreshRedPlaneButton() {
    // With no known count the fallback equals the limit, 2 < 2 is false and the button stays
    // hidden. With 0 or 1 bought it is shown.
    setShown({"btn_redplane"}, _host.buyTimes().value_or(mostRedPlanePacks) < mostRedPlanePacks);
}

void DrawShow::moveRedPlanePanel(std::string_view anchor) {
    Widget &panel = _host.screen.widget("pnl_redplane"), &holder = _host.screen.widget(anchor);
    // A hidden panel stays where it is, and one that already hangs on the anchor is not moved
    // again.
    if (panel.visible() && panel.parent() != &holder) panel.reparent(holder);
}

/// The cards are scaled together about the middle of the screen.
void DrawShow::clearResults(float cardScale) {
    cards().removeAllChildren();
    cards().setScale(cardScale);
    removePlane();
}

// Stretches a design point to the real area, then undoes the container's scale about its middle.
// With a middle of 500 and a scale of .8, a target of 900 becomes 500 + 400 / .8 = 1000, which is
// drawn at 900.
Vec2 DrawShow::placeOf(Vec2 designPoint) const {
    const Size area = cards().size();
    const Vec2 onScreen{designPoint.x * area.width / designSize.width, designPoint.y * area.height / designSize.height};
    return area.center() + (onScreen - area.center()) / cards().scale();
}

/// Returns the controls that it hid, the name board second.
DrawShow::Nodes DrawShow::beginSingle() {
    clearResults(1);
    // These are hidden but not returned, so they are not among the controls that a reveal
    // receives.
    setShown({"btn_confirm", "panel_up", "btn_redplane", "btn_preview"}, false);
    moveRedPlanePanel("pnl_redplane_l");
    Nodes controls =
        named({"panel_bottom", "img_plane_bg", "btn_close", "btn_partner_preview", "btn_plane", "pnl_patroltype"});
    setAllVisible(controls, false);
    return controls;
}

void DrawShow::endSingle() {
    setShown({"panel_bottom", "img_plane_bg", "btn_close", "btn_partner_preview"}, true);
    // What comes back depends on the pool, so these two are not simply restored to how they were.
    setShown({"btn_plane"}, _host.pool != Pools::UAV_POOL);
    setShown({"pnl_patroltype"}, _host.pool == Pools::SENIOR_POOL);
    refreshRedPlaneButton();
}

// The close and partner buttons stay in view here. The tactic batch and the rare reveals hide them
// themselves.
void DrawShow::beginTen() {
    setShown({"btn_confirm", "panel_bottom", "btn_redplane", "btn_plane", "btn_preview", "pnl_patroltype"}, false);
}

void DrawShow::endTen() {
    setShown({"btn_confirm"}, false);
    setShown({"panel_bottom", "btn_close", "btn_partner_preview"}, true);
    setShown({"btn_plane"}, _host.pool <= Pools::SENIOR_POOL);
    refreshRedPlaneButton();
    // A batch reports that it is laid out only at its end, when the controls are back, whereas a
    // single draw reports at once.
    _host.onLaidOut();
}

// ---- Planes

void DrawShow::removePlane() {
    if (_plane3D) _plane3D->dispose();
    _host.screen.widget("img_plane_bg").removeAllChildren();
}

/// Puts a plane on the turntable, hidden until its reveal shows it.
DrawReveal DrawShow::stagePlane(const Row& plane, Nodes hidden, std::function<void()> onEnd) {
    removePlane();
    _plane3D = add<Plane3DNew>(plane["puppet"].toInt(), Hangar::CAMERA_FLAG_5);
    // The shadow scale is stored in hundredths: 120 gives 1.2.
    _plane3D->createShadow(float(plane["shadowScale"].toDouble() / 100), shadowLift);
    _plane3D->setVisible(false);
    PlaneController::createNameBoard(_host.screen.widget("img_plane_bg"), plane);
    return {plane,           _hangar, _plane3D, _camera3D, this, _host.screen.widget("btn_confirm"), std::move(hidden),
            std::move(onEnd)};
}

void DrawShow::showOnePlane(const Row& plane) {
    // beginSingle runs as an argument, so its clearing is done before stagePlane puts the new
    // plane up. The controls return through the callback when the reveal ends.
    const DrawReveal reveal = stagePlane(plane, beginSingle(), [this] { endSingle(); });
    // An empty count does not equal 0, so the flag is set only when the count is known and is
    // zero.
    PlaneLotteryController::createDrawOneAnimation(reveal, screenName, _host.buyTimes() == 0);
    _host.onLaidOut();
}

/// Ten plane cards keep to the band between the prototype bar and the draw buttons, which stay in use after the draw:
/// a ring while the band is tall enough, or else two long rows, whichever shows the cards larger.
DrawShow::Spread DrawShow::spreadTenPlanes() const {
    Widget& screen = _host.screen;
    // The band runs from the lower edge of the upper bar to the upper edge of the lower panel,
    // with y growing upwards.
    const float top = screen.widget("pnl_redplane_c").screenBox().y;
    const float bottom = screen.widget("panel_bottom").screenBox().top();
    const float middle = (top + bottom) / 2, band = top - bottom;

    constexpr float ringRowStep = _planePosition[0].y - _planePosition[3].y;
    // The ring's rows are never further apart than in the design, and their cards shrink in
    // proportion. With a design step of 120 and a band of 400 the step is 100, and the card scale
    // is .86 * 100 / 120, about .72.
    const float ringStep = std::min(ringRowStep, band / 4);
    const float ringCardScale = planeCardScale * ringStep / ringRowStep;
    // A card must fit both a fifth of the design width and half of the band, less the gap. For a
    // band of 400 the height allows (200 - 8) / 156, about 1.23.
    const float rowScale = std::min((designSize.width / planeRowLength - planeCardGap) / planeCard.width,
                                    (band / 2 - planeCardGap) / planeCard.height);
    Spread spread{.scale = std::max(ringCardScale, rowScale)};
    for (std::size_t index = 0; index < spread.places.size(); ++index) {
        if (ringCardScale >= rowScale) {
            const Vec2 design = _planePosition[index];
            spread.places[index] = {design.x, middle + (design.y - centre.y) * ringStep / ringRowStep};
        } else {
            // The first five cards lie above the middle and the rest below. Index 7 gets column 2
            // in the lower row, so its x is 2.5 steps, half the design width.
            const float column = static_cast<float>(index % planeRowLength), row = index < planeRowLength ? .5f : -.5f;
            const float step = designSize.width / planeRowLength;
            spread.places[index] = {step * (column + .5f), middle + row * (planeCard.height * rowScale + planeCardGap)};
        }
    }
    return spread;
}

// Undoes only the scale of the container. The spread is already fitted to the bars on screen, so
// the stretch that placeOf applies would move it again.
Vec2 DrawShow::inCards(Vec2 onScreen) const {
    const Vec2 middle = cards().size().center();
    return middle + (onScreen - middle) / cards().scale();
}

void DrawShow::showTenPlanes(std::vector<Int> codes) {
    beginTen();
    // The spread comes first because it yields the scale that clearResults sets, and the steps
    // below convert positions with that scale.
    const Spread spread = spreadTenPlanes();
    clearResults(spread.scale);
    moveRedPlanePanel("pnl_redplane_c");
    DrawTerms::shuffle(codes, PlayerData.KAV_SERVER_TIME);

    // In the junior pool purple planes already get a reveal of their own; elsewhere it takes
    // orange.
    const Int rareGrade = _host.pool == Pools::JUNIOR_POOL ? ITEM_QUALITY::PURPLE : ITEM_QUALITY::ORANGE;
    std::vector<Action> steps;
    for (int index = 0; index < std::ssize(codes); ++index) {
        const Row plane = SQL::getPlane(codes[index]);
        const Int grade = plane["grade"].toInt();
        // The reveal comes before the plane's card, and the wait keeps the next step from starting
        // during it.
        if (grade >= rareGrade)
            steps.push_back(sequence(call([this, plane] { revealRarePlane(plane); }), delay(revealSeconds)));
        // Plane and place are captured by value, since the action runs after this method has
        // returned and its spread is gone.
        steps.push_back(call([this, plane, index, place = spread.places[index]] {
            PlaneLotteryController::createDrawMultiAnimation(cards(), index + 1, plane, placeOf(centre),
                                                             inCards(place));
        }));
        // Orange planes have just had their reveal, so their card holds up the show only briefly.
        // Ten cards with one orange plane take 2.05 + .05 + 9 * .3 = 4.8 seconds.
        steps.push_back(delay(grade >= ITEM_QUALITY::ORANGE ? placedCardSeconds : cardSeconds));
    }
    steps.push_back(call([this] {
        endTen();
        if (_host.buyTimes() == 0) Dialogs::showDialog("ActRedPlane");
    }));
    run(sequence(std::move(steps)));
}

void DrawShow::revealRarePlane(const Row& plane) {
    Nodes hidden = named({"btn_close", "btn_partner_preview", "panel_up", "pnl_cards"});
    // The bar is listed only while it is in view, so a bar that was hidden already is not handed
    // to the reveal with the others.
    if (Widget& bar = _host.screen.widget("pnl_redplane"); bar.visible()) hidden.emplace_back(bar);
    setAllVisible(hidden, false);
    PlaneLotteryController::createHighGradePlaneAnimation(stagePlane(plane, hidden, [this] { removePlane(); }),
                                                          named({"img_plane_bg"}));
}

// ---- Tactics and UAV fragments

std::vector<DrawShow::Result> DrawShow::resultsIn(const Value& reply) const {
    const bool tactics = _host.pool == Pools::TACTIC_POOL;
    std::vector<Result> results;
    for (const Goods& goods : Goods::parseList(reply["addItems"])) {
        // Goods of another type than the pool gives are skipped, so extra items in the reply get
        // no card.
        if (goods.type != (tactics ? TOOL_TYPE::TACTIC : TOOL_TYPE::UAVSP)) continue;
        // A drawn tactic must already be in the bag when this runs, or it is left out of the show.
        if (tactics && !BagData.tactics.contains(goods.code)) continue;
        const Row record = tactics ? SQL::getPlayerSkill(goods.code) : SQL::getUAVFragment(goods.code);
        if (record && results.size() < _tacticPosition.size()) results.push_back({goods, record});
    }
    return results;
}

void DrawShow::showOneResult(const Result& result) {
    beginSingle();
    Widget& card = addResultCard(result, 1);
    // This must follow beginSingle, which hides the preview button that showDetails brings back
    // for a tactic.
    showDetails(card, true);
    arrive(card, centre);
    setShown({"panel_up"}, true);
    endSingle();
    _host.onLaidOut();
}

void DrawShow::showTenResults(const std::vector<Result>& results) {
    beginTen();
    clearResults(ringScale());
    setShown({"btn_close", "btn_partner_preview"}, false);

    const auto randomFun = common::genUniRand(1, std::ssize(results));
    std::vector<Action> steps;
    for (int index = 0; index < std::ssize(results); ++index) {
        // The result is picked while the steps are built, not when they run, so the order is fixed
        // before the show starts. The generator counts from 1, hence the subtraction, and falls
        // back to the first result if it gives no number.
        steps.push_back(call([this, index, result = results[randomFun().value_or(1) - 1]] {
            Widget& card = addResultCard(result, index + 1);
            // Purple and better cards wait for the player; holdForTap takes over both their
            // details and their arrival.
            if (result.record["grade"].toInt() >= ITEM_QUALITY::PURPLE) return holdForTap(card, _tacticPosition[index]);
            showDetails(card, false);
            arrive(card, _tacticPosition[index]);
            setShown({"panel_up"}, true);
        }));
        steps.push_back(delay(cardSeconds));
    }
    steps.push_back(call([this] {
        // The guide is checked once the controls are back, so that it meets the finished screen.
        endTen();
        GuideManager::checkShow(screenName);
    }));
    run(sequence(std::move(steps)));
}

// Builds the card and fills in its facts, but leaves its place and the visibility of its details
// to the caller.
Widget& DrawShow::addResultCard(const Result& result, int number) {
    constexpr float raysScale = 1.5f;
    Widget& card = cards().addChild(cards().instantiate("pnl_tacticscell"));
    card.setName(fmt::format("tacticCell{}", number)).setAnchor({.5, .5});
    showGradeName(card.label("lbl_name"), result.record);
    // The negative order draws the rays behind the card's own content.
    if (result.record["grade"].toInt() >= ITEM_QUALITY::ORANGE)
        TaskCodeHelp::create2DParticleQuad(card, "ui/Effect/irradiation.plist", {.scale = raysScale}).setLocalOrder(-1);

    const bool isTactic = result.goods.type == TOOL_TYPE::TACTIC;
    card.widget("pnl_tacticFacts").setVisible(isTactic);
    for (const char* name : {"lbl_11", "lbl_22", "pnl_uavFacts"}) card.widget(name).setVisible(!isTactic);
    if (isTactic) {
        const auto owned = BagData.tactics.find(result.goods.code);
        // A tactic missing from the bag is passed as a null pointer.
        TacticsController::createTacticCell(card.widget("pnl_tactics"),
                                            owned == BagData.tactics.end() ? nullptr : &owned->second,
                                            TacticsController::TYPE_2);
        describeTactic(card, result.record);
    } else {
        ItemCell::in(card.widget("pnl_tactics")).show(result.goods);
        describeUAV(card, result.record);
    }
    return card;
}

void DrawShow::describeTactic(Widget& card, const Row& tactic) {
    card.label("lbl_des").setText(tactic["des"].toText());
    card.label("lbl_time").setText(L(1235, {tactic["limit"]}));
    card.label("lbl_cd").setText(L(110168, {tactic["atkDelay"].toDouble() * secondsPerRound}));
    // Keeps the icon type of the tactic described last, so after a batch it belongs to the last
    // card.
    _tacticShowId = tactic["iconType"].toInt();
}

void DrawShow::describeUAV(Widget& card, const Row& fragment) {
    const Row figures = SQL::getUAVReform(fragment["planeCode"].toInt(), 0);
    // Some captions end in their own space.
    const auto figure = [&](Int caption, std::string_view column) {
        // A space is added only where the caption lacks one: "Attack" and "Attack " both give
        // "Attack 25".
        const std::string text = L(caption);
        return text + (text.ends_with(' ') ? "" : " ") + figures[column].toText();
    };
    card.label("lbl_des").setText(SQL::getUAV(fragment["planeCode"])["des"].toText());
    card.label("lbl_num1").setText(figure(111276, "basicAttack"));
    card.label("lbl_num2").setText(figure(110697, "basicPhysicalDefense"));
    card.label("lbl_num3").setText(figure(110698, "basicMagicDefense"));
    card.label("lbl_num4").setText(figure(110696, "basicHp"));
    card.label("lbl_num5").setText(figure(111277, "harmIncrease") + "%");
}

void DrawShow::showDetails(Widget& card, bool shown) {
    card.widget("pnl_info").setVisible(shown);
    card.widget("img_yanxia").setVisible(shown);
    // The preview button follows the card's details, and only in the tactic pool. Hiding the
    // details hides it in any pool.
    setShown({"btn_preview"}, shown && _host.pool == Pools::TACTIC_POOL);
}

void DrawShow::arrive(Widget& card, Vec2 designPoint, float scale) {
    // A card can be sent off again while it is still arriving, as after a quick confirmation, and
    // the old movement must not compete with the new one.
    card.stopAllActions();
    card.setScale(arrivalScale).setPosition(designPoint);
    card.run(together(moveTo(arrivalSeconds, placeOf(designPoint)), scaleTo(arrivalSeconds, scale)));
    Music::playEffect("equipColSlide");
}

/// Shows a rare card alone in the middle, and holds the show until it is confirmed.
void DrawShow::holdForTap(Widget& card, Vec2 designPoint) {
    // Remembers the cards dealt so far, so that the same ones can be shown again after the tap.
    Nodes earlier;
    for (Node* other : cards().children())
        if (other != &card) earlier.emplace_back(other);
    setAllVisible(earlier, false);
    showDetails(card, true);
    // Alone in the middle it shows at full size, however small the ring of cards is drawn.
    arrive(card, centre, 1 / cards().scale());
    // Stops the sequence that showTenResults runs on this node. Its next delay and card wait until
    // goOn resumes it.
    pause();

    Widget& confirm = _host.screen.widget("btn_confirm");
    confirm.setEnabled(true).setVisible(true);
    // The card is captured by reference and must stay in the container until the tap; the list of
    // earlier cards is copied because it is local.
    const auto goOn = [this, &card, &confirm, earlier, designPoint] {
        showDetails(card, false);
        setAllVisible(earlier, true);
        confirm.setVisible(false);
        // The card now shrinks from full size to the ring's scale and moves to its own place,
        // beside the cards that have just reappeared.
        arrive(card, designPoint);
        resume();
    };
    Global::addClick(confirm, goOn, Sound::baseButton);
}

} // namespace sortie
