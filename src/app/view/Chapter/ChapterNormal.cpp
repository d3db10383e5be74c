#include "app/controller/RobController.h"
#include "app/controller/SoldierRankController.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/Chapter/SectionMap.h"

#include <fmt/format.h>

namespace sortie {
namespace {

constexpr Int LAST_WAVE_OF_LOWER_HALF = 5;
constexpr double SCROLL_SECONDS = 0.5;
/// How far the current-wave marker bobs above where it stands.
constexpr float MARKER_BOB = 16;

/// The widgets of each star chest.
struct StarChest {
    Int threshold;
    const char *button, *closed, *opened;
};
constexpr StarChest STAR_CHESTS[]{{WarController::STAR_CHESTS[0], "Image_31", "Image_starBoxG", "Image_starBox1S"},
                                  {WarController::STAR_CHESTS[1], "Image_32", "Image_starBox2G", "Image_starBox2S"},
                                  {WarController::STAR_CHESTS[2], "Image_33", "Image_starBox3G", "Image_starBox3S"}};

/// One section of the campaign: its map and its star chests. It follows the player on into the next section.
/// `_param` is {`index`, `wave`}; `_extparam` is a drop goal for the stage panel.
class ChapterNormal final : public Screen {
public:
    /// A lesson's hand points at a fixed place, so the map stands still while one runs.
    void allowScrolling() { scroller().setDragEnabled(!GuideManager::isGuideStart()); }

private:
    void controlRegister() override {
        ChapterController::bindBesiegeEntry(*this, "btn_GuaJi");
        ChapterController::bindSoldierRankEntry(*this, "btn_soldierRank");
        for (const StarChest& chest : STAR_CHESTS)
            onTap(chest.button, Sound::windowOpen, [this, &chest] { openStarChest(chest.threshold); });
    }

    void noticeRegister() override {
        refreshOn({Notice::CHAPTER_INSTANCE_WIN, Notice::CHAPTER_ELITE_WIN, Notice::RECHARGE_SUCCESS});
        on(Notice::INSTANCE_GIFT_SUCCESS, [this] {
            _map->showPassChests(section());
            refreshStarChests();
        });
        on(Notice::BESIEGE_BATTLE_END_EVENT, [this] { checkUIHint(); });
        on(Notice::REFRESH_SOLDIERRANKENTRY, [this] { refreshSoldierRankEntry(); });
        on(Notice::CHAPTER_POSITION_REFRESH, [this](const Value& stage) { followStage(stage["code"].toInt()); });
        on(Notice::CHAPTER_REWARD_CLOSE, [this] { moveOn(); });
    }

    void onEnter() override {
        _sectionSerial = _param["index"].toInt(1);
        _extWave = _param["wave"].optInt();
        refresh();
        allowScrolling();
        if (_extWave) chooseWave(*_extWave);
    }

    void btnClose() override {
        GuideManager::countOn(name());
        close();
    }

    void checkUIHint() override {
        RedPoint::hint(button("btn_GuaJi"), RobController::checkBesiegeHint());
        RedPoint::hint(button("btn_soldierRank"), SoldierRankController::checkSoldierRankEntryHint());
    }

    const SectionRecord& section() const { return WarController::getNormalData(_sectionSerial); }
    ScrollView& scroller() { return get<ScrollView>("lsv_chaptermap"); }

    // ---- Drawing

    void refreshData() override {
        const Int passed = std::ranges::count_if(
            section().waves, [](const StageRecord& wave) { return wave.code < WarData.highestInstanceCode; });
        _curWave = _extWave.value_or(std::min(passed + 1, WarState::WAVE_NUM_MAX));
    }

    void refreshUI() override {
        redraw();
        scrollToCurrentWave();
    }

    void redraw() {
        const SectionRecord& shown = section();
        label("BitmapFontLabel_1")
            .setText(fmt::format("{}-{} {}", shown.map, shown.section, F(shown.wave(1).row["sectionName"])));
        refreshSoldierRankEntry();
        refreshStarChests();
        addStepUI("Chapter_StarBox", STAR_CHESTS[0].button);
        addStepUI("Btn_close", "btn_close");
        refreshMap();
        TaskCodeHelp::addBtnLock(button("btn_GuaJi"), Unlock::isBesiege);
    }

    void refreshSoldierRankEntry() {
        ChapterController::refreshSoldierRankEntry(image("img_costStar_gold"), label("lbl_costStar_num"));
    }

    void refreshStarChests() {
        const SectionRecord& shown = section();
        label("lbl_star3_0").setText(fmt::format("{}/{}", shown.curSectionStars, shown.totalStars));
        bar("LoadingBar_2").setPercent(100.0 * shown.curSectionStars / shown.totalStars);
        for (const StarChest& chest : STAR_CHESTS) {
            const ChestState state =
                WarController::getChestStarState(chest.threshold, shown.curSectionStars, shown.map, shown.section);
            image(chest.opened).setVisible(state == ChestState::claimed);
            image(chest.closed).setVisible(state != ChestState::claimed);
            showChestGlow(widget(chest.button).widget("pnl_glow"), state == ChestState::claimable);
        }
    }

    void refreshMap() {
        const std::string sectionMap = section().wave(1).row["sectionMap"].toText();
        if (!_map || _map->sectionMap() != sectionMap) {
            _map = embed<SectionMap>(
                "pnl_sectionMap", sectionMap, [this](Int wave) { chooseWave(wave); },
                [this](Int wave) { openPassChest(wave); });
            scroller().scrollToEnd();
        }
        for (Int wave = 1; wave <= WarState::WAVE_NUM_MAX; ++wave) _map->showWave(section(), wave, wave == _curWave);
        _map->playUnlockEffect(_curWave);
        _map->showPassChests(section());
    }

    void scrollToCurrentWave() {
        const bool lowerHalf = _curWave <= LAST_WAVE_OF_LOWER_HALF;
        scroller().scrollTo(showingCurrentWave(lowerHalf ? scroller().scrollRange() : Vec2()), SCROLL_SECONDS);
        if (lowerHalf) {
            GuideManager::checkShow(Dialogs::getCurDialogName());
        } else if (GuideManager::getDialogName() == name()) {
            GuideManager::checkShowWithDelay(*this, SCROLL_SECONDS / 2);
        }
    }

    /// The lower half of the map opens at its foot and the upper half at its head. On a short screen that can leave
    /// the current wave's marker beyond the edge, so the map then stops where the wave and its marker show whole. A
    /// lesson that points at a pass chest comes first: a player who went on past it would find its hand on the bar
    /// that covers the chest.
    Vec2 showingCurrentWave(Vec2 distance) {
        const ScrollView& view = scroller();
        const Widget& content = view.content();
        Widget& cell = widget(fmt::format("waveCell{}", _curWave));
        const Widget& marker = cell.widget("img_marker");
        const Rect box =
            Rect(content.toLocal(cell.toWorld({0, 0})), {})
                .including(content.toLocal(cell.toWorld({cell.width(), cell.height()})))
                .including(content.toLocal(marker.toWorld({marker.width(), marker.height() + MARKER_BOB})));
        distance = showing(box, distance);
        if (const Widget* chest = lessonChest())
            distance = showing(Rect(content.toLocal(chest->toWorld({0, 0})), {})
                                   .including(content.toLocal(chest->toWorld({chest->width(), chest->height()}))),
                               distance);
        return distance;
    }

    /// The scroll nearest to `distance` at which the box of the map's content shows whole.
    Vec2 showing(const Rect& box, Vec2 distance) {
        const ScrollView& view = scroller();
        const float fromTop = view.content().height() - box.top();
        distance.y = std::min(std::max(distance.y, fromTop + box.height - view.height()), fromTop);
        return distance;
    }

    /// The pass chest that the lesson on this screen points at, if it does.
    Widget* lessonChest() {
        if (!GuideManager::isGuideStart() || GuideManager::getDialogName() != name()) return nullptr;
        const std::string target = GuideManager::getUIName();
        if (target == "Btn_box1") return &widget("Image_Box1bg");
        if (target == "Btn_box2") return &widget("Image_Box2bg");
        return nullptr;
    }

    // ---- Taps

    void chooseWave(Int wave) {
        const StageRecord& stage = section().wave(wave);
        if (!stage.row || stage.code > WarData.highestInstanceCode) return;
        if (_extWave != wave) _extWave.reset();
        _map->showWave(section(), std::exchange(_curWave, wave), false);
        _map->showWave(section(), wave, true);
        GuideManager::countOn(name());
        ChapterController::openStagePanel(*this, stage, _extparam);
    }

    void openPassChest(Int wave) {
        GuideManager::countOn(name());
        open("ChapterPassGift", {.param = {{"code", section().wave(wave).code}}});
    }

    void openStarChest(Int threshold) {
        GuideManager::countOn(name());
        open("ChapterStarGift", {.param = {{"sectionSerial", _sectionSerial}, {"star", threshold}}});
    }

    // ---- Following the campaign

    void followStage(Int code) {
        const WavePlace place = WarController::getIndexInNormalData(code);
        if (WarData.curMapType != WarState::WAR_MAP_TYPE_NORMAL || place.index == 0) return;
        const bool isOtherSection = std::exchange(_sectionSerial, place.index) != place.index;
        refreshData();
        const bool isReplay = section().wave(place.wave).row["nextCode"].toInt() < WarData.highestInstanceCode;
        if (!_extWave && isReplay) _curWave = place.wave;
        redraw();
        // The view of the last wave would leave the new section's first one out of sight.
        if (isOtherSection) scrollToCurrentWave();
    }

    void moveOn() {
        const Int nextCode = section().wave(_curWave).row["nextCode"].toInt();
        if (!_extWave && nextCode == WarData.highestInstanceCode)
            Global::UIPushNotice(Notice::CHAPTER_POSITION_REFRESH, {{"code", nextCode}});
        else
            refresh();
    }

    Int _sectionSerial = 1, _curWave = 1;
    /// The wave that the opener asked for, until the player chooses another.
    std::optional<Int> _extWave;
    Handle<SectionMap> _map;
};

// It shows the tutorial's step by itself, when its map has scrolled there.
const ScreenEntry<ChapterNormal> entry{
    "ChapterNormal",
    {.layout = "Chapter_0", .banner = true, .footer = false, .chatButton = false, .showNoCheckGuide = true}};

void allowScrolling() {
    if (auto* screen = Dialogs::find<ChapterNormal>("ChapterNormal")) screen->allowScrolling();
}

const SeamEntry afterLessons{Seams::reenterChapterNormal, allowScrolling};

} // namespace
} // namespace sortie
