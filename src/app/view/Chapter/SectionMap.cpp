/*
 * Builds the picture map of one section and fills it with the state of its waves and chests.
 * `initWidget` finds the dots of the route by their names and makes a tappable cell for a wave,
 * kept in `_waves`. The later calls look the cells up there, so a wave without a first dot in the
 * layout is passed over. Chests are components of their own, put in place by `showPassChests`.
 * Taps go out through the two handlers given at construction, with the wave's number.
 */
#include "app/view/Chapter/SectionMap.h"

#include "app/data/Codes.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <ranges>

namespace sortie {
namespace {

/// Every third wave is a little boss, and has a chest.
constexpr Int BOSS_EVERY = 3, PASS_CHESTS = 3;
constexpr Int FIRST_CHEST_GRADE = 4;
constexpr float CHEST_GLOW_SCALE = 30, UNLOCK_EFFECT_SCALE = 10;
constexpr int TACTIC_GLOW_FRAMES = 16, TACTIC_GLOW_RATE = 12;
constexpr float TACTIC_GLOW_SCALE = 134.f / ItemCell::side;

// "map3" gives "MapNodeList3". The length check matters for a name of under three characters,
// where `substr` would throw.
std::string layoutOf(std::string_view sectionMap) {
    return "MapNodeList" + std::string(sectionMap.substr(std::min(sectionMap.size(), std::string_view("map").size())));
}

// The first chest gives box_4O.png once it can be claimed, and the third one box_6N.png while it
// is locked.
std::string chestPicture(Int number, ChestState state) {
    const char letter = state == ChestState::locked ? 'N' : state == ChestState::claimable ? 'O' : 'S';
    return fmt::format("ui/icon/box_{}{}.png", FIRST_CHEST_GRADE + number - 1, letter);
}

std::optional<Goods> lastOfType(const std::vector<Goods>& gifts, Int type) {
    for (const Goods& gift : gifts | std::views::reverse) {
        if (gift.type == type) return gift;
    }
    return std::nullopt;
}

/// A chest on the map. Until it is claimed, a plane or a tactic inside is shown in its place.
class PassChest final : public Component {
public:
    PassChest(const std::vector<Goods>& gifts, Int number, ChestState state)
        : _plane(lastOfType(gifts, TOOL_TYPE::PLANE)), _tactic(lastOfType(gifts, TOOL_TYPE::TACTIC)), _number(number),
          _state(state) {
        // The layout follows the contents, and `refreshUI` goes by the same test: each of its two
        // branches touches widgets that the other layout need not have.
        loadLayout(_plane || _tactic ? "MapNodeListPlane" : "MapNodeListBox");
    }

private:
    void refreshUI() override {
        const bool isClaimable = _state == ChestState::claimable;
        image("img_box").setPicture(chestPicture(_number, _state));
        if (isClaimable) playTimeline({.loop = true});
        if (_plane || _tactic) return showPrize(isClaimable);
        widget("Panel_2").setVisible(isClaimable);
        showChestGlow(widget("pnl_glow"), isClaimable);
    }

    void showPrize(bool isClaimable) {
        const bool isClaimed = _state == ChestState::claimed;
        widget("pnl_animation1").setVisible(isClaimable);
        widget("pnl_animation2").setVisible(isClaimable && !_tactic);
        image("img_box").setVisible(isClaimed);
        if (isClaimed) return;
        if (_plane) {
            image("img_plane").setPicture(fmt::format("planeIcon/{}.png", _plane->code));
            return;
        }
        ItemCell& cell = ItemCell::in(widget("pnl_tactic")).show(*_tactic, {.count = "", .tappable = false});
        if (isClaimable) {
            TaskCodeHelp::runPlistAni(cell, "purpleItem", TACTIC_GLOW_FRAMES, TACTIC_GLOW_RATE,
                                      {.scale = {TACTIC_GLOW_SCALE, TACTIC_GLOW_SCALE}});
        }
    }

    std::optional<Goods> _plane, _tactic;
    Int _number;
    ChestState _state;
};

} // namespace

void showChestGlow(Node& holder, bool glows) {
    // Clears all that the node holds, so a repeated call leaves one glow, and the node must be the
    // glow's alone.
    holder.removeAllChildren();
    if (glows) TaskCodeHelp::createPuEffect(holder, "varnel_baoxiang", {.scale = CHEST_GLOW_SCALE});
}

// The base is built first, so `layoutOf` reads the name before it is moved into the field.
SectionMap::SectionMap(std::string sectionMap, WaveHandler onWaveTapped, WaveHandler onChestTapped)
    : Component(layoutOf(sectionMap)), _sectionMap(std::move(sectionMap)), _onWaveTapped(std::move(onWaveTapped)),
      _onChestTapped(std::move(onChestTapped)) {}

void SectionMap::initWidget() {
    image("mapImg").setPicture(WarController::getChapterSectionImg(_sectionMap));
    // The dots are named "dot_WAVE_NUMBER", and a wave's cell stands on its first.
    Widget& cells = widget("pnl_waves");
    widget("pnl_route").forEachInTree([&](Node& dot) {
        // "dot_3_1" is the first dot of wave 3 and gets the cell, "dot_3_2" only joins the route,
        // and "dot_3" without a number counts as a first.
        const std::vector<std::string> parts = Strings::split(dot.name(), "_");
        if (parts.size() < 2 || parts[0] != "dot") return;
        const Int wave = Value(parts[1]).toInt();
        _waves[wave].dots.emplace_back(dot);
        if (parts.size() > 2 && Value(parts[2]).toInt(1) != 1) return;

        Component& cell = cells.add<Component>("ChapterNodeCell_0");
        cell.setName(fmt::format("waveCell{}", wave)).setAnchor({0.5, 0.5});
        // Dot and cell have different parents, so the position is passed on through world
        // coordinates.
        cell.setPosition(cells.toLocal(dot.worldPosition()));
        // Must be set before the touch is added, since `cellOf` reads it.
        _waves[wave].cell = cell;
        Global::addTouch(cellOf(wave),
                         {.onTap = [this, wave] { _onWaveTapped(wave); }, .sound = std::string(Sound::windowOpen)});
    });
}

void SectionMap::showWave(const SectionRecord& section, Int wave, bool isCurrent) {
    if (!_waves[wave].cell) return;
    const StageRecord& stage = section.wave(wave);
    const bool isReached = stage.code <= WarData.highestInstanceCode;
    // Waves 3, 6 and 9 are little bosses. With ten waves the final one isn't, as 10 % 3 is 1, so
    // each wave shows just one of the three pictures.
    const bool isFinal = wave == WarState::WAVE_NUM_MAX, isLittleBoss = wave % BOSS_EVERY == 0;

    Widget& cell = cellOf(wave);
    cell.label("lbl_num").setText(wave).setVisible(!isFinal);
    cell.image("img_boss_wing").setVisible(!isFinal && !isLittleBoss).setGrey(!isReached);
    cell.image("img_boss_head").setVisible(isLittleBoss).setGrey(!isReached);
    cell.image("img_node").setVisible(isFinal).setGrey(!isReached);
    // The newest wave itself counts as reached, but its dots stay grey. If that is wave 5, cells 1
    // to 5 have colour, and the dots of waves 1 to 4.
    for (const Handle<Node>& dot : _waves[wave].dots) dot->setGrey(stage.code >= WarData.highestInstanceCode);
    for (Int star = 1; star <= WarState::WAVE_STAR_MAX; ++star) {
        cell.image(fmt::format("img_star_gold{}", star))
            .setPicture(WarController::getStarImg(StageRecord::NORMAL, isReached && star <= stage.curStar));
    }

    cell.widget("pnl_info_cur").setVisible(isCurrent);
    // This takes off an unlock burst too, so `playUnlockEffect` has to come after this call.
    cell.widget("pnl_effect").removeAllChildren();
    // Taken off first, so that the mark leaves a wave that is no longer the newest.
    GuideManager::removeWeakGuide(cell);
    if (stage.code == WarData.highestInstanceCode) GuideManager::checkWeakGuide(&cell);
    if (!isCurrent) return;
    addStepUI("ChapterNodeItem", cell);
    _waves[wave].cell->playTimeline({.loop = true});
}

void SectionMap::playUnlockEffect(Int wave) {
    if (!_waves[wave].cell) return;
    TaskCodeHelp::createPuEffect(cellOf(wave).widget("pnl_effect"), "varnel_guanqiajiesuo",
                                 {.scale = UNLOCK_EFFECT_SCALE});
}

void SectionMap::showPassChests(const SectionRecord& section) {
    for (Int number = 1; number <= PASS_CHESTS; ++number) {
        const Int wave = number * BOSS_EVERY;
        // Chests 1, 2 and 3 belong to waves 3, 6 and 9. No state means no chest to show. The tap
        // handler gets the number of the wave, not of the chest.
        const std::optional<ChestState> state = WarController::getChestPassState(wave, section);
        Widget& place = widget(fmt::format("Image_Box{}bg", number));
        place.setVisible(state.has_value());
        if (!state) continue;
        embed<PassChest>(place, WarController::getInstancePassGift(section.wave(wave)), number, *state);
        Global::addTouch(place,
                         {.onTap = [this, wave] { _onChestTapped(wave); }, .sound = std::string(Sound::baseButton)});
    }
    addStepUI("Btn_box1", "Image_Box1bg");
    addStepUI("Btn_box2", "Image_Box2bg");
}

} // namespace sortie
