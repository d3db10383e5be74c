// The schedule and the daily allowance of the resource war.

#include "app/controller/BagController.h"
#include "app/controller/WarController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/ResourceWarData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::WarController {
namespace {

// Weekdays run from 1 to 7 here, and getDesOfWeek relies on that numbering for its text offsets.
constexpr Int MONDAY = 1, SUNDAY = 7;
/// The texts of the other weekdays follow it.
constexpr Int MONDAY_TEXT = 110394;

// Stores the records and the weekday that isActivityOpened reads later. The weekday comes from the
// reply's server time, with PlayerData.KAV_SERVER_TIME as the fallback.
void mapResourceWar(const LoginReply& login) {
    ResourceWarData.initResourceWarList(login.player["resourceWars"]);
    ResourceWarData.dayOfWeek = getDayOfWeek(login.reply["serverTime"].toInt(PlayerData.KAV_SERVER_TIME));
}
const LoginStep step{LoginOrder::resourceWar, mapResourceWar};

Int resetsAllowed() {
    return SQL::getVip(PlayerData.vipLv)["buyResourceResetTimes"].toInt();
}

// The grade is that of the goods in dropShow, looked up by their code and type; it is not a column
// of the stage row.
ResourceWarStage makeStage(Row row) {
    const Goods shown = Goods::from(row["dropShow"]);
    return {.row = row,
            .day = Strings::splitInts(row["day"].toText()),
            .dropShow = shown,
            .goodsGrade =
                BagController::getItemRecordFromAllTblByCodeType(shown.code, shown.type).row["grade"].toInt()};
}

} // namespace

// The time library counts Sunday as 0. It becomes 7, and Monday to Saturday keep 1 to 6.
Int getDayOfWeek(Int ms) {
    const int weekday = Time::local(ms).weekday;
    return weekday == 0 ? SUNDAY : weekday;
}

bool isActivityOpened(const std::vector<Int>& weekdays) {
    return std::ranges::count(weekdays, ResourceWarData.dayOfWeek) > 0;
}

std::string getDesOfWeek(const std::vector<Int>& weekdays) {
    std::string text = L(100450);
    // The text code is an offset from Monday's: day 3 gives 110394 + 3 - 1 = 110396.
    for (const Int day : weekdays) text += L(MONDAY_TEXT + day - MONDAY) + (day == SUNDAY ? "" : ",");
    return text;
}

Rows getResourceData(Int kind) {
    return SQL::getResourceWar().getArrDataByField("type", kind);
}

// Resets still to be bought plus the paid entries in hand. With 5 resets allowed, 2 bought and 1
// entry in hand, the result is 5 + 1 - 2 = 4. Free entries are not included.
Int getLeftTimesOfResourceFight(Int kind) {
    const ResourceWarRecord& record = ResourceWarData.getResourceData(kind);
    return std::max<Int>(0, resetsAllowed() + record.times - record.reset);
}

ResourceWarResets getResetTimes(Int kind) {
    const Int bought = ResourceWarData.getResourceData(kind).reset;
    // The clamp keeps the remainder at 0 if more resets were bought than the present VIP level
    // allows.
    return {.left = std::max<Int>(0, resetsAllowed() - bought), .bought = bought, .allowed = resetsAllowed()};
}

// Groups the rows by type and then by degreeLv, so row order in the table does not matter. Two
// rows with the same type and degree would leave the later one.
std::vector<ResourceWarTab> formatResourceWarData() {
    std::map<Int, ResourceWarTab> kinds;
    for (const Row row : SQL::getResourceWar())
        kinds[row["type"].toInt()].stages[row["degreeLv"].toInt()] = makeStage(row);

    std::vector<ResourceWarTab> tabs;
    for (auto& [kind, tab] : kinds) {
        // The stage with the lowest degreeLv speaks for the whole kind's weekdays. A kind enters
        // the map together with a stage, so begin() is valid.
        const std::vector<Int>& days = tab.stages.begin()->second.day;
        tab.type = kind;
        tab.isOpen = isActivityOpened(days);
        tab.openDes = getDesOfWeek(days);
        if (tab.isOpen) tab.leftTimes = getLeftTimesOfResourceFight(kind);
        tabs.push_back(std::move(tab));
    }
    // Open kinds come first; within the open and the closed group the ascending order of kinds is
    // kept.
    std::ranges::stable_partition(tabs, &ResourceWarTab::isOpen);
    return tabs;
}

// A lastId of 0 marks a stage without a predecessor. Otherwise the id may be at most one past the
// highest cleared, so stages of a kind need consecutive ids.
bool isReachable(Row stage, const ResourceWarRecord& record) {
    const Int last = stage["lastId"].toInt();
    return PlayerData.lv >= stage["limitLv"].toInt() && (last == 0 || stage.id() <= record.highestId + 1);
}

// Shows the stages up to and including the first one still blocked. If the third of six is
// blocked, the offset 2 + 1 gives 3; if none is, 6 + 1 is capped at 6. An empty list gives 0.
std::size_t countShownStages(const std::vector<Row>& stages, const ResourceWarRecord& record) {
    const auto reached = std::ranges::find_if(stages, [&](Row stage) {
        return PlayerData.lv < stage["limitLv"].toInt() || record.highestId < stage["lastId"].toInt();
    });
    return std::min<std::size_t>(reached - stages.begin() + 1, stages.size());
}

// True when a reset is what stands between the player and the fight: the stage is reachable, no
// entry is left and a reset can still be bought.
bool isResetBuy(Row stage, const ResourceWarRecord& record) {
    return isReachable(stage, record) && record.free == 0 && record.times == 0 &&
           getResetTimes(stage["type"].toInt()).left > 0 && record.highestId >= stage["lastId"].toInt();
}

// The order decides which refusal is reported: progress first, then entries, resets and diamonds.
// The player level is not tested here; isReachable does that.
ResourceFightRefusal isCanFight(Row stage) {
    const Int kind = stage["type"].toInt();
    const ResourceWarRecord& record = ResourceWarData.getResourceData(kind);
    if (const Int last = stage["lastId"].toInt(); last != 0 && stage.id() > record.highestId + 1)
        return ResourceFightRefusal::previousNotCleared;
    // With an entry in hand no reset has to be paid for, so the reset and diamond tests below are
    // skipped.
    if (record.free > 0 || record.times > 0) return ResourceFightRefusal::none;
    if (getResetTimes(kind).left <= 0) return ResourceFightRefusal::noResetsLeft;
    if (PlayerData.diamond < ResourceWarData.getCostByType(kind).value_or(0))
        return ResourceFightRefusal::tooFewDiamonds;
    return ResourceFightRefusal::none;
}

} // namespace sortie::WarController
