/*
 * Fills a test screen with the cells and animations that other screens share, so they can be
 * looked at side by side. The data is made up from rows of the game tables, picked by grade, and
 * doesn't depend on what a player owns. refreshUI fills the panels, and the buttons then play
 * animations in a 3D scene built for each tap or fill the same panels again.
 */
#include "app/controller/TacticsController.h"
#include "app/db/SQL.h"
#include "app/db/Table.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/DrawEffects.h"
#include "app/view/common/Hangar.h"
#include "app/view/common/IconCell.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/PlaneEffects.h"
#include "app/view/common/PlayerCell.h"
#include "app/view/common/RuneCell.h"
#include "app/view/common/TacticCell.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

// Takes the first row of that grade in the order of the table. Without one it returns an empty
// row, and the callers use its id unchecked, so ask only for grades that the table has.
Row rowOfGrade(const Table& table, Int grade) {
    for (const Row row : table)
        if (row["grade"].toInt() == grade) return row;
    return {};
}

// Gives three pieces. The type is passed on as it is, so the caller has to choose the one that
// fits the table.
Goods oneOf(const Table& table, Int grade, Int type) {
    return {rowOfGrade(table, grade).id(), type, 3};
}

// The id is 1 for every plane made here, so these planes are for showing and can't be told apart
// by it. An empty row is accepted too and gives a plane without a row behind its code, which the
// reuse button needs.
Plane grown(Row row, Int type, Int star) {
    return Plane::from({{"id", 1}, {"code", row.id()}, {"type", type}, {"lv", 120}, {"star", star}});
}

/// Shows every kind of cell. "btn_reuse" fills some of them again with something else.
class CellGallery final : public Screen {
    void controlRegister() override {
        using namespace PlaneLotteryController;
        // The three draw buttons differ in grade, 4, 5 and 6, and each tap gets a scene of its
        // own.
        onTap("btn_draw1", [this] { createDrawOneAnimation(buildScene(4), "PlaneLotteryNew"); });
        onTap("btn_draw2", [this] { createDrawOneAnimation(buildScene(5), "PlaneLotteryNew"); });
        onTap("btn_draw3", [this] {
            const DrawReveal scene = buildScene(6);
            createHighGradePlaneAnimation(scene, {});
            // Runs on the screen itself, at the same time as the reveal that plays in the 3D
            // scene.
            createDrawMultiAnimation(*this, 1, rowOfGrade(SQL::getPlane(), 3), {}, {120, 100});
        });
        onTap("btn_grow", [this] { grow(); });
        // Each of these panels already holds something else from refreshUI. The grid shrinks from
        // twelve goods to one, card 2 changes from a plane to a UAV, card 3 from a UAV to a plane,
        // and the lineup gets a single entry. Whatever stays behind from the first filling would
        // show here.
        onTap("btn_reuse", [this] {
            showRewards(widget("grid_rewards"), "120003,12,7");
            ItemCell::in(widget("pnl_item1")).show({ATTR_CODE::GOLD, TOOL_TYPE::ATTR, 5});
            PlaneCell::in(widget("pnl_card2")).show(grown(rowOfGrade(SQL::getUAV(), 4), TOOL_TYPE::UAV, 0));
            PlaneCell::in(widget("pnl_card3")).show(rowOfGrade(SQL::getPlane(), 3).id());
            Plane6Cells::in(widget("pnl_lineup")).refreshCells({grown({}, TOOL_TYPE::UAV, 0)});
        });
    }

    void refreshUI() override {
        showItems();
        showOthers();
        showPlanes();
    }

    void grow() {
        using namespace PlaneController;
        // Four growth effects start in the same tap, two on the screen alone and two that need the
        // 3D scene, so they are seen on top of each other.
        PlaneProgressAni(*this, ProgressKind::Research, true);
        playPlaneUpAnimation(widget("img_exp_bg"), .4f);
        const DrawReveal scene = buildScene(3);
        // Uses the camera flag that buildScene gives to its model and camera, since a node with
        // another flag would not be drawn by that camera.
        playPlaneUpgradeAnimation(*scene.model, *this, CameraFlag::User5);
        playPlaneReformAnimation(*this, *scene.camera, CameraFlag::User5, Camera3D::showSpeed, scene.onEnd);
    }

    DrawReveal buildScene(Int grade) {
        const Row plane = rowOfGrade(SQL::getPlane(), grade);
        // Takes away the scene of the last tap, found by its name, so that scenes don't pile up.
        // Whatever an earlier DrawReveal points to goes with it, so use only the newest one.
        removeChild("scene");
        Node& scene = add().setName("scene");
        // Hangar, model and camera are children of the scene node and end with it. The grade is
        // copied into onEnd, because that runs after this method has returned; for grade 4 it
        // shows "Shown 4".
        return {.plane = plane,
                .hangar = scene.add<Hangar>(),
                .model = scene.add<Plane3DNew>(plane.id(), CameraFlag::User5),
                .camera = scene.add<Camera3D>(60, CameraFlag::User5, Vec3{0, 40, 400}, Vec3{}, Camera3D::hallFarPlane),
                .runner = scene,
                .confirm = widget("btn_confirm"),
                .onEnd = [grade] { Message::show("Shown " + std::to_string(grade)); }};
    }

    void showItems() {
        // A part with the number 0, as the odd case among goods that have a count.
        const Goods unknownPart{CNSM_CODE::PFUNKNOWN, TOOL_TYPE::COST, 0};
        showRewards(widget("grid_rewards"),
                    {Goods{ATTR_CODE::GOLD, TOOL_TYPE::ATTR, 2'500'000}, oneOf(SQL::getBook(), 4, TOOL_TYPE::RUNE),
                     oneOf(SQL::getEquip(), 3, TOOL_TYPE::EQUIP), unknownPart, oneOf(SQL::getPlane(), 5, 0),
                     oneOf(SQL::getPlaneFragment(), 4, TOOL_TYPE::ZJSP), oneOf(SQL::getUAV(), 5, TOOL_TYPE::UAV),
                     oneOf(SQL::getEquipFragment(), 5, TOOL_TYPE::ZBSP), Goods{191009, TOOL_TYPE::EQCL, 12},
                     oneOf(SQL::getPlayerSkill(), 4, TOOL_TYPE::TACTIC), Goods{290002, TOOL_TYPE::FRAME, 1},
                     Goods{132001, TOOL_TYPE::CL, 1}});
        // The first number lies below the one in the goods, 300 against 500, and in the next panel
        // above it, 1,234,567 against 50,000, so both outcomes are on view.
        BagController::addRichNumText(widget("pnl_item1"), 300, {120007, TOOL_TYPE::COST, 500});
        BagController::addRichNumText(widget("pnl_item2"), 1'234'567, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, 50'000});
        const Equipment piece{.code = rowOfGrade(SQL::getEquip(), 6).id(), .lv = 88, .realTransLv = 2};
        EquipController::createEquipCell(widget("pnl_item3"), piece).setMark("img_equiped");
        // Selection and mark are set on the same cell to show that they can stand together.
        ItemCell::in(widget("pnl_item4")).show({170013, TOOL_TYPE::GIFT, 2}).setSelected(true).setMark("img_need");
        const Tactic tactic = Resource::initATacticData({{"id", rowOfGrade(SQL::getPlayerSkill(), 5).id()}});
        TacticCell::in(widget("pnl_item5")).show(&tactic, TacticsController::TYPE_2);
        // Shows how a cell looks with nothing in it.
        ItemCell::in(widget("pnl_item6")).clear();
    }

    void showOthers() {
        // Level 0 is the lowest case, shown once as a rune cell and once inside a frame.
        const RuneEntry rune{{.lv = 0}, rowOfGrade(SQL::getBook(), 5)};
        RuneCell::in(widget("pnl_small1")).show(rune).setSelected(true);
        RuneFrameCell::in(widget("pnl_small2")).setUIContent(1, &rune, 65);
        // A null rune is a frame without content. Two such frames with different places, 4 and 5,
        // stand next to the filled one.
        RuneFrameCell::in(widget("pnl_small3")).setUIContent(4, nullptr, 65);
        RuneFrameCell::in(widget("pnl_small4")).setUIContent(5, nullptr, 65);
        PlayerCell::in(widget("pnl_small5")).show({{"image", 1}, {"lv", 100}, {"frame", 290006}});
        // Only an image is given here, so this cell shows what happens without a level and a
        // frame.
        PlayerCell::in(widget("pnl_small6")).show({{"image", 13}});
        MilitaryBaseFriendCell::in(widget("pnl_friend"))
            .refreshCell({{"image", 2},
                          {"lv", 42},
                          {"uid", "7"},
                          {"name", "Maverick"},
                          {"force", 123456},
                          {"isAttacked", true},
                          {"curSelectIndex", 0},
                          {"index", 1}});

        // Keeps its own count between calls, hence mutable. It starts at 4 and shows 3, 2 and 1,
        // each time returning true to be called again. The fourth call shows 0 together with the
        // reward and returns false.
        const auto countDown = [left = 4](IconCell& cell) mutable {
            cell.setLeftTime(--left);
            cell.setRewardShow(left == 0);
            return left > 0;
        };
        // The hooks take a copy of countDown, with its count still at 4. The reward hook does
        // nothing, and the hint is always on.
        const IconHooks hooks{.timingFn = countDown, .showRewardFn = [](IconCell&) {}, .hintFn = [] { return true; }};
        widget("pnl_icon").add<IconCell>(1, hooks).setPosition({52, 56});
    }

    void showPlanes() {
        // Three samples serve the whole method. Each card gets another cell type, and the same
        // wingman appears on cards 2 and 5, so types can be compared with equal data.
        const Plane ace = grown(rowOfGrade(SQL::getPlane(), 6), TOOL_TYPE::PLANE, 5);
        const Plane wingman = grown(rowOfGrade(SQL::getPlane(), 4), TOOL_TYPE::PLANE, 3);
        const Plane drone = grown(rowOfGrade(SQL::getUAV(), 5), TOOL_TYPE::UAV, 0);
        PlaneCell::in(widget("pnl_card1"), PlaneCell::TYPE_1).show(ace);
        PlaneCell::in(widget("pnl_card2"), PlaneCell::TYPE_4).show(wingman).refreshChain(1).refreshComList(1);
        PlaneCell::in(widget("pnl_card3"), PlaneCell::TYPE_10).show(drone).refreshSelectedBtn(true);
        PlaneCell::in(widget("pnl_card4"), PlaneCell::TYPE_9)
            .refreshCell(rowOfGrade(SQL::getPlaneFragment(), 5), BagItem{.type = TOOL_TYPE::ZJSP, .num = 12});
        PlaneCell::in(widget("pnl_card5"), PlaneCell::TYPE_8).show(wingman);
        PlaneCell::in(widget("pnl_card6")).show(ace);
        // Copied into a list to reach the last row as easily as the first. The table must not be
        // empty, as front and back need a row.
        const Rows monsters(SQL::getMonster().begin(), SQL::getMonster().end());
        // The 0 leaves a gap between the two monsters, so an empty place in the middle of a lineup
        // is seen as well.
        Plane6Cells::in(widget("pnl_lineup")).refreshCells({monsters.front().id(), 0, monsters.back().id()});
        PlaneController::createNameBoard(widget("pnl_board"), SQL::getPlane(wingman.code), 1, true);
    }
};

// Built at program start. Nothing else here refers to it, so the name is the only way to this
// screen, and the line below has to use the same one.
const ScreenEntry<CellGallery> entry{"CellGallery", {.layout = "CellGallery", .footer = false}};

const drive::JourneyScreens onlyInJourneys{"CellGallery"};

} // namespace
} // namespace sortie
