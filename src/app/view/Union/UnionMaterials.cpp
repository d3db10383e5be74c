/*
 * Shows how far the guild has filled each research material and lets the member donate and open
 * reward boxes. `refreshData` joins each material code with the guild's record and the row of its
 * level, and `refreshUI` draws the cells from those entries. Taps carry indexes into
 * `_materialList` and open popups with a prepared `_param`; the notices of donations and rewards
 * then refresh the board. In between, a timer rewrites only the countdowns.
 */
#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int helpRow = 22;
// The order matters: `refreshData` pairs each code with the record at the same index of
// `guildResearchInfoList`.
constexpr Int materials[] = {CNSM_CODE::G_MATERIAL_1, CNSM_CODE::G_MATERIAL_2, CNSM_CODE::G_MATERIAL_3};
// Boxes 1 to 3 belong to the milestones, and box 4 goes to the top donor.
constexpr int milestones = 3, boxes = 4, topDonorBox = 4;
constexpr Int claimable = -1, notClaimable = 0, claimed = 1;
constexpr std::string_view boxEffect = "varnel_baoxiang";
constexpr float boxEffectScale = 20;
constexpr std::uint8_t dimmed = 110, plain = 255;
constexpr std::string_view noDonor = "—";

/// A material as the board shows it: its research level row and the guild's record of it.
struct MaterialEntry {
    Int code = 0;
    Int type = TOOL_TYPE::COST;
    Row localdata;
    GuildResearchInfo onlineData;

    GuildDonation own() const {
        // A material the member has no record of yields a default donation, so callers needn't
        // check for a missing one.
        const auto mine = UnionData.guildResearch.find(code);
        return mine != UnionData.guildResearch.end() ? mine->second : GuildDonation{};
    }
    // Box 4 has no threshold of its own and shares that of box 3.
    Int threshold(int box) const { return localdata[fmt::format("num{}", std::min(box, milestones))].toInt(); }

    /// -1 claimable, otherwise the member's own claim flag.
    Int boxState(int box) const {
        // Boxes count from 1 and the flags from 0, so `box` must be at least 1.
        const bool isClaimed = own().claimed.at(box - 1);
        // With thresholds 200, 500 and 1000 and a total of 500, boxes 1 and 2 are reached. Box 4
        // waits for 1000 and is then reached only for the member whose uid is `maxUid`.
        bool isReached = onlineData.totalNum >= threshold(box);
        if (box == topDonorBox) isReached = isReached && onlineData.maxUid == PlayerData.uid;
        // A claimed box stays claimed even if another member becomes the top donor later.
        return isReached && !isClaimed ? claimable : isClaimed ? claimed : notClaimable;
    }
};

/// The guild's research board. It shows `UnionData` as the replies left it and sends nothing but from its buttons.
class UnionMaterials final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(110269), helpRow);
        onTap("btn_science", Sound::windowOpen, [] {
            // The tree may lie under the board, where it is brought back as it was: it redraws on the notice.
            Requests::send("Union_ScienceGetInfo", Value::map(), [] {
                Global::UIPushNotice(Notice::UNION_SCIENCE_UPGRADE);
                Dialogs::showDialog("UnionScience");
            });
        });
    }

    /// The close button and the back key alike go back to the hall, past the tree that opened the board.
    void btnClose() override { Dialogs::showDialog("Union"); }

    // `UnionDonate` pushes the first of these once its reply has arrived, and the new totals are
    // drawn from `UnionData`.
    void noticeRegister() override { refreshOn({Notice::UNION_DONATE_SUCCESS, Notice::UNION_DONATE_GET_REWARD}); }

    void onEnter() override {
        // Comes before the timer, which reads its countdowns from the entries that the refresh
        // builds.
        refresh();
        UnionMaterialsTimer();
        everySecond("UnionMaterialsTimer", [this] { UnionMaterialsTimer(); });
    }

    void refreshData() override {
        _materialList.clear();
        for (std::size_t index = 0; index < std::size(materials); ++index) {
            MaterialEntry entry{.code = materials[index]};
            // If there are fewer records than materials, the rest keep a default record, so the
            // board has a row for each material regardless.
            if (index < UnionData.guildResearchInfoList.size())
                entry.onlineData = UnionData.guildResearchInfoList[index];
            // Follows the record, since its `lv` selects the row that holds the thresholds and
            // rewards.
            entry.localdata = SQL::getGuildResearch(entry.onlineData.lv);
            _materialList.push_back(entry);
        }
    }

    void refreshUI() override {
        const GuildInfo& guild = UnionData.UnionGetInfoTbl;
        const Int needed = SQL::getGuildResearch(guild.researchLv)["exp"].toInt();
        label("lbl_lv").setText(L(1019, {guild.researchLv}));
        label("lbl_exp").setText(fmt::format("{}/{}", guild.researchExp, needed));
        // A level that needs no experience shows a full bar, which also avoids dividing by zero; a
        // surplus is held at 100.
        bar("bar_exp").setPercent(needed > 0 ? std::clamp(guild.researchExp * 100.0 / needed, 0.0, 100.0) : 100);
        markTab({"btn_science", "btn_research"}, 1);
        fillList("lsv_materials", _materialList,
                 [this](Widget& cell, const MaterialEntry&, int index) { reloadMaterialsCell(cell, index); });
    }

    void reloadMaterialsCell(Widget& cell, int index) {
        const MaterialEntry& entry = _materialList[index];
        const GuildResearchInfo& record = entry.onlineData;
        // An empty `maxUid` means there is no top donor yet: the name becomes a dash and the
        // amount is hidden.
        const bool hasDonor = !record.maxUid.empty();
        cell.label("lbl_name").setText(hasDonor ? PlayerText::name(record.maxName) : noDonor);
        cell.label("lbl_num").setText(record.maxNum).setVisible(hasDonor);
        cell.label("lbl_num_0").setText(entry.own().num);
        cell.label("lbl_total").setText(fmt::format("{}/{}", record.totalNum, entry.threshold(milestones)));
        for (int box = 1; box <= milestones; ++box)
            cell.label(fmt::format("lbl_num{}", box)).setText(entry.threshold(box));
        for (int box = 1; box <= boxes; ++box) drawBox(cell.button(fmt::format("btn_box{}", box)), entry.boxState(box));
        ItemCell& item = BagController::createItemCellByCode(cell.widget("img_material"), {entry.code, entry.type, 0},
                                                             {.count = ""});
        cell.label("lbl_material").setText(item.record().row["name"].toText());
        const Int most = entry.threshold(milestones);
        // Measured against the last milestone: 250 of 1000 gives 25 percent. Without a threshold
        // the bar stays empty, where the guild's own bar above would be full.
        cell.bar("loadingbar").setPercent(most > 0 ? std::clamp(record.totalNum * 100.0 / most, 0.0, 100.0) : 0);
        for (int box = 1; box <= boxes; ++box)
            onTap(cell.button(fmt::format("btn_box{}", box)), [this, index, box] { btnGift(index, box); });
        // Like the boxes, the button carries only the index, so a tap reads the entry of the
        // latest refresh and not the one drawn here.
        onTap(cell.button("btn_donate"), [this, index] { btnDonate(index); });
        showCountdown(cell, record);
    }

    static void drawBox(Button& box, Int state) {
        // Removed first in every case, so repeated draws don't pile up effects and a box that is
        // no longer claimable loses its own.
        TaskCodeHelp::removePuEffect(box, std::string(boxEffect));
        if (state == claimable)
            TaskCodeHelp::createPuEffect(box, std::string(boxEffect), {.scale = boxEffectScale}).setLocalOrder(-1);
        box.image("img_box").setOpacity(state == claimed ? dimmed : plain);
    }

    void UnionMaterialsTimer() {
        get<RecyclingView>("lsv_materials").forEachCell([this](Widget& cell, int index) {
            // Cells without an entry are skipped, as indexing past the end of the list would be
            // undefined.
            if (index < std::ssize(_materialList)) showCountdown(cell, _materialList[index].onlineData);
        });
    }

    static void showCountdown(Widget& cell, const GuildResearchInfo& record) {
        Label& countdown = cell.label("lbl_time");
        countdown.setVisible(record.updateTime != 0);
        // Zero means there is no time to count down to, so the label is hidden and emptied.
        if (record.updateTime == 0) return void(countdown.setText(""));
        // A time already past shows as zero. The division below turns a difference of 90500 into
        // the 90.5 that `timeConvert2` gets.
        const Int left = std::max<Int>(0, record.updateTime - PlayerData.KAV_SERVER_TIME);
        countdown.setText(L(110296, {ExWord::timeConvert2(left / 1000.0)}));
    }

    void btnGift(int index, int box) {
        const MaterialEntry& entry = _materialList[index];
        // The popup gets the request's name and parameters along with the rewards, and `index`
        // there is the box's number from 1, not the row. `state` is worked out at the tap.
        const Value param{
            {"rewards", Value::list({entry.localdata[fmt::format("reward{}", box)]})},
            {"protocol", "Union_ResearchGetReward"},
            {"param", {{"code", entry.code}, {"index", box}}},
            {"title", L(110297, {box == topDonorBox ? Value(L(110298)) : Value(entry.threshold(box))})},
            {"state", entry.boxState(box)},
        };
        open("UnionMaterialsReward", {.param = param});
    }

    void btnDonate(int index) {
        const MaterialEntry& entry = _materialList[index];
        const Int owned = BagController::getItemNumInBagData(entry.code, entry.type);
        // What the last milestone still lacks: at 940 of 1000 the room is 60, so a member who owns
        // 200 may give 60 and one who owns 40 may give 40.
        const Int room = entry.threshold(milestones) - entry.onlineData.totalNum;
        const Int most = std::min(room, owned);
        // Tested first, because owning nothing also makes `most` zero or less. Past this line,
        // `most <= 0` means that the guild has no room left.
        if (owned == 0) return void(Message::show(L(110300)));
        if (most <= 0) return void(Message::show(L(110301)));
        open("UnionDonate", {.param = {{"code", entry.code}, {"type", entry.type}, {"num", owned}, {"maxnum", most}}});
    }

    // Rebuilt by each refresh with one entry per code in `materials`, in that order, so the
    // indexes held by the taps stay valid.
    std::vector<MaterialEntry> _materialList;
};

const ScreenEntry<UnionMaterials> entry{
    "UnionMaterials", {.layout = "Union_Materials", .banner = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
