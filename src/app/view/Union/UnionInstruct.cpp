/*
 * Shows the guild's tasks as rows with stars, reward, progress and the button that fits the task's
 * state, and lets the member claim, donate or have the tasks dealt anew. These three actions send
 * a request, and the reply callback sets `_isJustRefreshed` and calls `refresh`, which redraws
 * from `UnionData`. Row heights follow from the number of tasks, so the board scrolls only when
 * they don't fit at their shortest.
 */
#include "app/controller/UnionController.h"
#include "app/data/TaskState.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr Int helpRow = 21;
constexpr int starImages = 5;
// The text of a kind sits at this id plus the kind, so kind 1 reads text 110285.
constexpr Int firstKindText = 110284;
constexpr Int donateDiamonds = 1, donateGold = 2;
constexpr std::string_view dealtEffect = "varnel_planelevelup";
/// A row holds the stars at its picture's foot and the task's two lines at this height, within its padding.
constexpr float SHORTEST_ROW = 104;

bool isDonation(Int kind) {
    return kind == donateDiamonds || kind == donateGold;
}

/// The guild's task board. The tasks come with the login and with any reply that carries them, so the board reads
/// `UnionData` as the last reply left it and keeps no copy.
class UnionInstruct final : public Screen {
    void initWidget() override {
        auto& list = get<RecyclingTable>("lsv_instruct");
        // The template's height is captured once, here, while `rowLength` runs whenever the table
        // asks for a length and so follows the current number of tasks.
        list.setCellLengths([this, tallest = list.cellSize().height](int) { return rowLength(tallest); });
    }

    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(110270), helpRow);
        onTap("btn_refresh", [this] { btnRefresh(); });
    }

    void onEnter() override {
        UnionController::seenInstructs();
        refresh();
    }

    void onExit() override { _isJustRefreshed = false; }

    void refreshUI() override {
        RecyclingView& list =
            fillList("lsv_instruct", UnionData.guildInstructs,
                     [this](Widget& cell, const auto& entry) { reloadInstructCell(cell, entry.first); });
        // The list stands still, its rows sharing its height; only more tasks than the shortest rows hold scroll.
        list.setDragEnabled(list.contentSize().height > list.height() + 1);
        // Held at zero for the label, since `tasksLeft` itself goes negative if more tasks are
        // completed than the guild's level allows.
        label("lbl_times").setText(std::to_string(std::max<Int>(0, tasksLeft())) + "/" + std::to_string(limit()));
    }

    /// As tall as the template, or shorter so that every task fits in the list.
    float rowLength(float tallest) {
        const RecyclingView& list = get<RecyclingTable>("lsv_instruct");
        const Arrangement& rules = list.content().arrangement();
        // Counts at least one row, since an empty board would otherwise divide by zero below.
        const auto rows = static_cast<float>(std::max<std::size_t>(UnionData.guildInstructs.size(), 1));
        const float room = list.height() - rules.padding.top - rules.padding.bottom - rules.gap.y * (rows - 1);
        // With 600 of room, five tasks get 120 each if the template is that tall; eight would get
        // 75, are held at 104 and outgrow the list. `tallest` must not be below SHORTEST_ROW, or
        // the clamp has no valid range.
        return std::clamp(room / rows, SHORTEST_ROW, tallest);
    }

    Int limit() const { return SQL::getGuildUpgrade(UnionData.unionLv)["instructionTimes"].toInt(); }
    Int tasksLeft() const { return limit() - UnionData.guildInstructCompleteTimes; }

    static std::string getInstructContent(Int kind) { return L(firstKindText + kind); }

    void reloadInstructCell(Widget& cell, Int position) {
        // `position` is the task's key in `guildInstructs` and also the `instructId` that the
        // requests send.
        const GuildInstruct& task = UnionData.guildInstructs.at(position);
        const Row row = SQL::getGuildInstructByStar(task.star);
        // Stars are stored from 0: a `star` of 0 lights one picture and 4 lights all five.
        const int stars = static_cast<int>(task.star) + 1;
        std::vector<Node*> shown;
        for (int index = 1; index <= starImages; ++index) {
            Widget& star = cell.widget(fmt::format("img_star{}", index));
            // Both outcomes are set, here and for the buttons below, so a cell that showed another
            // task before keeps nothing of it.
            star.setVisible(index <= stars);
            if (index <= stars) shown.push_back(&star);
        }
        TaskCodeHelp::handleCenter(shown);

        Image& kind = cell.image("img_type");
        kind.setPicture(Asset::getGuildInstructImg(task.type));
        showDealtEffect(kind, _isJustRefreshed && stars == starImages);
        cell.label("lbl_content").setText(getInstructContent(task.type));
        BagController::createItemCellByCode(cell.widget("pnl_reward"), Goods::from(row["reward"]));

        const Int needed = row[fmt::format("type{}", task.type)].toInt();
        // A negative state marks a finished task and no longer holds a count, so the needed number
        // stands in for it: 10/10 where 10 are needed. Otherwise `state` is the progress, 3/10
        // say. A donation shows just the needed amount.
        const bool isFinished = task.state < 0;
        cell.label("lbl_progress")
            .setText(isDonation(task.type)
                         ? std::to_string(needed)
                         : std::to_string(isFinished ? needed : task.state) + "/" + std::to_string(needed));

        cell.widget("img_got").setVisible(task.state == TaskState::claimed);
        cell.button("btn_give").setVisible(isDonation(task.type) && task.state == 0);
        Button& claim = cell.button("btn_get");
        claim.setVisible(task.state == TaskState::claimable);
        RedPoint::hint(claim, task.state == TaskState::claimable);
        onTap(claim, [this, position] { btnGet(position); });
        onTap(cell.button("btn_give"), [this, position] { btnGive(position); });
    }

    /// A freshly dealt task of the most stars sparkles until the next claim or donation.
    static void showDealtEffect(Image& image, bool isShown) {
        if (isShown) return void(TaskCodeHelp::createPuEffect(image, std::string(dealtEffect), {.scale = 1}));
        TaskCodeHelp::removePuEffect(image, std::string(dealtEffect));
    }

    void btnRefresh() {
        confirm(L(29032), L(110294), [this] {
            // Checked once the player has confirmed, so it goes by the count of that moment.
            if (tasksLeft() <= 0) return void(Message::show(L(110293)));
            send("Union_InstructRefresh", Value::map(), [this] {
                // Set before `refresh`, because the cells read the flag while they are redrawn.
                _isJustRefreshed = true;
                refresh();
            });
        });
    }

    void btnGet(Int position) {
        send("Union_InstructGetReward", {{"instructId", position}}, [this](const Value& reply) {
            _isJustRefreshed = false;
            refresh();
            SpecialEffects::showItemGot(reply["addItems"]);
        });
    }

    void btnGive(Int position) {
        confirm(L(29032), L(110295), [this, position] {
            if (tasksLeft() <= 0) return void(Message::show(L(110293)));
            send("Union_InstructDonate", {{"instructId", position}}, [this] {
                _isJustRefreshed = false;
                refresh();
            });
        });
    }

    // True from the reply to a refresh until a claim, a donation or leaving the screen. It alone
    // tells a freshly dealt five-star task from one that was there on entering.
    bool _isJustRefreshed = false;
};

const ScreenEntry<UnionInstruct> entry{
    "UnionInstruct", {.layout = "Union_instruct", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
