/*
 * Shows the parts that can be raided for in a scrolling list and the chosen part's fragments as a
 * ring of gears. The parts are rebuilt into _parts, from which showList draws the cells and
 * showRing the gears. A tap on a missing fragment asks for opponents and opens the list of them,
 * while a complete part can be composed. Results come back as notices that refresh the screen, so
 * the ring is redrawn from data and not patched by hand. Positions and curIndex count from 1, the
 * view's cell indexes from 0.
 */
#include "app/controller/RaiderController.h"
#include "app/controller/RobController.h"
#include "app/data/PlayerData.h"
#include "app/data/RaiderData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr std::string_view layoutName = "raider";
constexpr Int helpRow = 7;

// New gears are placed at the open radius of 248, and those of a complete part then slide in to
// 218.
constexpr float closedRadius = 218, openRadius = closedRadius + 30;
/// A gear that rolls round the hub turns this much faster than it travels.
constexpr float gearRatio = 48 / 12 + 1;
constexpr int turningTag = 985, movingTag = 986;
constexpr double ringSeconds = .5;
/// The fragment that the tutorial raids for, from 0.
constexpr std::size_t guideFragment = 2;

constexpr double sparksBeforeCompose = .2, sparksAfterCompose = 23. / 60;
constexpr double scrollSeconds = .2;
/// How much of a cell at either edge of the list may be cut off for it to count as shown.
constexpr float firstCellSlack = .12f, lastCellSlack = .22f;

/// Clockwise from the top, in radians. An even ring starts half a step along.
double gearAngle(std::size_t index, std::size_t count) {
    // With 4 gears the first stands at pi / 4 (45 degrees) and the next at 135; with 3 they stand
    // at 0, 120 and 240.
    return (static_cast<double>((count + 1) % 2) + 2. * index) * pi / count;
}

void setTurning(Widget& gear, bool turns) {
    // Whatever turned before is stopped and the gear put back to frame 0, so repeated calls
    // neither stack loops nor leave a still gear caught in mid-turn.
    gear.stopAction(turningTag);
    Timeline::load(layoutName).showFrame(gear, 0);
    if (turns) TaskCodeHelp::playLayoutAni(gear, layoutName, {.loop = true}, turningTag);
}

/// The parts that can be raided for. The chosen one's fragments are a ring of gears, which closes when all are owned.
class Raider final : public Screen {
    void initWidget() override {
        widget("pnl_stage").whenResized([this] { fitRing(); });
        fitRing();
    }

    /// The ring shrinks to fit a short screen; its counts do not.
    void fitRing() {
        const Widget& stage = widget("pnl_stage");
        Widget& ring = widget("pnl_ring");
        ring.setScale(std::min(stage.height(), stage.width()) / ring.height());
        for (Widget* gear : _gears) ItemCell::in(gear->widget("pnl_item")).setOuterScale(ring.scale());
    }

    void controlRegister() override {
        bindHelp("btn_help", Sound::baseButton, L(9004), helpRow);
        onTap("btn_onceRob", Sound::windowOpen, [this] { btnOnceRob(); });
        onTap("btn_compose", Sound::none, [this] { btnCompose(); });
        onTap("btn_formation", Sound::windowOpen, [this] { open("FormationMain"); });
        onTap("img_part", Sound::windowOpen, [this] { open("RaiderEquipInfo", {.param = {{"code", part().code}}}); });
        onTap("btn_left", [this] { scrollByCells(-1); });
        onTap("btn_right", [this] { scrollByCells(1); });
        list().onCellTouched([this](Widget&, int index) { select(index + 1); });
        list().onScroll([this] { showArrows(); });
    }

    void noticeRegister() override {
        refreshOn({Notice::RAIDER_SWEEP_FINISH, Notice::GET_CARD_REWARD_SUCCESS, Notice::SWEEP_SUCCESSFUN});
        on(Notice::RAIDER_COMPOSE_SUCCESS, [this] { refresh(); });
        on(Notice::RAIDER_COMPOSE_LACK_FRAGMENT, [this] {
            Message::show(L(100502));
            refresh();
        });
    }

    void addGuide() override {
        addStepUI("Btn_compose", "btn_compose");
        addStepUI("Btn_close", "btn_close");
        if (GuideManager::getDialogName() != name()) return;
        // The list is scrolled before the cell is looked up. cellAt may still give null, and then
        // that step is left out. guideIndex counts from 1, hence the minus one.
        list().scrollToEnd();
        if (Widget* cell = list().cellAt(static_cast<int>(_parts.guideIndex()) - 1))
            addStepUI("Btn_equip", cell->widget("img_equip"));
        if (guideFragment < _gears.size()) addStepUI("Btn_equipfragment", _gears[guideFragment]->widget("pnl_item"));
        GuideManager::checkShowWithDelay(*this, 0);
    }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    void refreshData() override { _parts.rebuild(_param); }

    void refreshUI() override {
        showList();
        if (_parts.selected()) showRing();
    }

    // ---- The list

    void showList() {
        fillList("list", _parts.equipList, [this](Widget& cell, const RaidPart& entry, int index) {
            cell.image("img_equip").setPicture(Asset::getEquipImg(entry.picture));
            cell.image("img_grade").setPicture(Asset::getItemBgByQuality(entry.grade));
            cell.widget("img_select").setVisible(index + 1 == _parts.curIndex);
            RedPoint::hint(cell.widget("img_grade"), RobController::checkRainerItemHint(entry.code));
        });
        list().setDragEnabled(!GuideManager::isGuideStart());
        // The list jumps to the chosen cell when the screen has a parameter or the index is
        // flagged as changed. Both triggers are cleared below, so that a later refresh leaves the
        // player's scroll position alone. The arrows come last because they read that position.
        if (_param || _parts.isIndexChanged)
            TaskCodeHelp::setOffset(list(), static_cast<int>(_parts.curIndex), list().count());
        _param = {};
        _parts.isIndexChanged = false;
        showArrows();
    }

    /// An arrow's dot tells of a complete part out of sight on its side.
    void showArrows() {
        const float scrolled = list().scrolled().x;
        widget("btn_left").setVisible(scrolled > 1);
        widget("btn_right").setVisible(scrolled < list().scrollRange().x - 1);

        const auto [start, end] = TaskCodeHelp::getShownCellsIndexRange(list(), list().count());
        const float first = std::ceil(start + firstCellSlack), last = std::floor(end + lastCellSlack);
        bool isCompleteLeft = false, isCompleteRight = false;
        for (int position = 1; const RaidPart& entry : _parts.equipList) {
            isCompleteLeft |= position < first && entry.isComplete();
            // The increment stands left of the &&, so it runs for each entry, complete or not, and
            // after both tests have used the same position.
            isCompleteRight |= position++ > last && entry.isComplete();
        }
        RedPoint::hint(widget("btn_left"), isCompleteLeft);
        RedPoint::hint(widget("btn_right"), isCompleteRight);
    }

    /// A cell's width and the gap after it, so that each arrow steps from cell to cell.
    void scrollByCells(int cells) {
        // The step is measured between the first two cells, so at least two must exist. With cells
        // at 0 and 110, a list scrolled to 250 goes to 360 or 140.
        if (list().count() < 2) return;
        const float step = list().cellBox(1).x - list().cellBox(0).x;
        list().scrollTo({list().scrolled().x + static_cast<float>(cells) * step, 0}, scrollSeconds);
    }

    void select(Int position) {
        GuideManager::count(true);
        // exchange stores the new position and returns the old one, so a tap on the chosen cell
        // redraws nothing. The data is not rebuilt, and isIndexChanged is not set, so the list
        // stays where it is.
        if (std::exchange(_parts.curIndex, position) != position) refreshUI();
    }

    // ---- The ring

    void showRing() {
        const std::vector<Goods>& fragments = part().fragmentsList;
        const bool isClosed = part().isComplete();
        // Gears are kept when the new part has as many fragments, so they glide from where they
        // are to the new radius; otherwise they are made anew.
        if (_gears.size() != fragments.size()) buildGears(fragments.size());
        for (std::size_t index = 0; index < fragments.size(); ++index) {
            Widget& gear = *_gears[index];
            showFragment(gear, fragments[index]);
            gear.stopAction(movingTag);
            gear.run(moveTo(ringSeconds, ringPosition(index, fragments.size(), isClosed ? closedRadius : openRadius)),
                     movingTag);
        }
        setTurning(widget("pnl_hub"), isClosed);
        widget("btn_compose").setVisible(isClosed);
        widget("btn_onceRob").setVisible(!isClosed);
        image("img_part").setPicture(Asset::getEquipImg(part().picture));
        showGradeName(label("lbl_name"), SQL::getEquip(part().code));
    }

    void buildGears(std::size_t count) {
        // The panel owns the gears and _gears merely points to them, so both are emptied together,
        // or the pointers would dangle.
        widget("pnl_gears").removeAllChildren();
        _gears.clear();
        for (std::size_t index = 0; index < count; ++index) {
            Widget& gear = widget("pnl_gears").addChild(instantiate("pnl_gear"));
            gear.setAnchor({.5, .5}).setPosition(ringPosition(index, count, openRadius));
            // The mesh is turned as if the gear had rolled there from the top: 5 times its angle
            // on the ring, so 45 degrees gives 225.
            gear.widget("pnl_mesh").setRotation(toDegrees(gearAngle(index, count)) * gearRatio);
            _gears.push_back(&gear);
        }
    }

    Vec2 ringPosition(std::size_t index, std::size_t count, float radius) {
        const double angle = gearAngle(index, count);
        // Sine goes to x and cosine to y because the angle counts from the top: angle 0 gives an
        // offset of (0, radius).
        return widget("pnl_gears").size().center() + Vec2{radius * std::sin(angle), radius * std::cos(angle)};
    }

    void showFragment(Widget& gear, const Goods& fragment) {
        const bool isOwned = fragment.num > 0;
        ItemCell::in(gear.widget("pnl_item"))
            .setOuterScale(widget("pnl_ring").scale())
            .show(fragment, {.count = std::to_string(fragment.num), .tappable = false});
        gear.setGrey(!isOwned);
        setTurning(gear, isOwned);
        // The handlers take a copy of the fragment, since the reference points into a list that
        // the next rebuild may replace.
        if (isOwned)
            onTap(gear, [fragment] { showItemTip(fragment); });
        else
            onTap(gear, Sound::windowOpen, [this, fragment] { searchTargets(fragment.code); });
    }

    // ---- Raiding and composing

    void searchTargets(Int fragmentCode) {
        const Value wanted{{"equipFragmentCode", fragmentCode}};
        // The list screen is opened from the reply, because it draws its opponents from RaiderData
        // and gets just the fragment code as its parameter.
        send("Raider_GetList", wanted, [this, wanted] {
            GuideManager::count();
            open("RaiderPlayerList", {.param = wanted});
        });
    }

    void btnOnceRob() {
        if (!Unlock::isOnceRob()) return;
        if (PlayerData.energy < RaiderData.ROB_ENERGY_COST) {
            open("BuySpy");
            return;
        }
        send("Raider_FightOnce", {{"equipcode", part().code}}, [this](const Value& reply) {
            open("SweepAll", {.param = {{"giftList", reply["robList"]}}});
        });
    }

    void btnCompose() {
        const auto spark = [this] {
            _sparks = &TaskCodeHelp::createPuEffect(widget("img_part"), "varnel_up", {.scale = 30});
        };
        const auto finish = [this] {
            if (_sparks) _sparks->removeFromParent();
            setLocked(false);
        };
        setLocked(true);
        // The light plays, the sparks start, and 0.2 seconds later the request goes out. The lock
        // ends about 0.38 seconds after that, whether or not the reply has come. The part is
        // copied when the sequence is built, so a refresh during the animation can't change what
        // is composed.
        run(sequence(onNode(widget("pnl_light"), Timeline::load(layoutName).play({.speed = 1.5})), call(spark),
                     delay(sparksBeforeCompose), call([composed = part()] { compose(composed); }),
                     delay(sparksAfterCompose), call(finish)));
    }

    /// Not tied to the screen: the fragments must leave the bag even if it closes before the reply.
    static void compose(const RaidPart& composed) {
        Requests::send("Raider_Compose", {{"equipCode", composed.code}}, [composed](const Value& reply) {
            GuideManager::count();
            SpecialEffects::showItemGot(reply["updateItems"]);
            // Must come before the notice, which makes the screen rebuild its parts and would
            // otherwise still find the used fragments.
            RaiderController::consumeFragments(composed);
            Global::UIPushNotice(Notice::RAIDER_COMPOSE_SUCCESS, reply);
            Music::playEffect("otherGrow");
        });
    }

    /// Holds off every touch and the back key until the compose request has gone out.
    void setLocked(bool isLocked) {
        widget("btn_compose").setTouchEnabled(!isLocked);
        widget("mask").setVisible(isLocked);
        isLocked ? void(MaskLayer::addon(layout())) : MaskLayer::remove(layout());
    }

    // Gives an empty part when none is chosen, so callers may read it without a check. The
    // reference should not be kept past the next rebuild.
    const RaidPart& part() const {
        static const RaidPart none;
        return _parts.selected() ? *_parts.selected() : none;
    }
    RecyclingView& list() { return get<RecyclingView>("list"); }

    RaidPartList _parts;
    std::vector<Widget*> _gears;
    Handle<Node> _sparks;
};

const ScreenEntry<Raider> entry{
    "Raider",
    {.layout = layoutName, .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
