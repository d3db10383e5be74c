#pragma once

#include "app/lib/Sort.h"

/// The order of every list that the player sees in a fixed order: `Sort::by(list, SortController::friendsSortTable)`.
/// Where a comment explains a key, the key is no field of the record: the caller works it out and passes it to
/// `Sort::by`. A condition counts as 1 when it holds, so `desc` puts those first that meet it.
namespace sortie::SortController {

using Sort::asc;
using Sort::desc;

// Activities and rewards
inline constexpr SortOrder actChargeSpecialSortList{asc("code")};
inline constexpr SortOrder RechargeScoreStoreSortTable{asc("code")};
inline constexpr SortOrder actFestivalExchangeSortTable{asc("isBought"), desc("price")};
inline constexpr SortOrder actDiscountSortTable{asc("localData.id")};
inline constexpr SortOrder actSerialChargeSortList{asc("group")};
inline constexpr SortOrder actServerRankSortTable{asc("id")};
inline constexpr SortOrder actsignSortTable{asc("signDays")};
inline constexpr SortOrder actTurntableSortList{asc("serial")};
/// For plain numbers, or numbers as text.
inline constexpr SortOrder actTurntableSortTable{asc(Sort::ITSELF)};
inline constexpr SortOrder hackerAttackSortTable{asc("index")};
inline constexpr SortOrder actlvgiftSortTable{asc("level")};
inline constexpr SortOrder halfMonthRewardSortTable{asc("day")};
inline constexpr SortOrder onlineRewardSortList{asc("hasGot"), asc("id")};
inline constexpr SortOrder sortFundTask{desc("customState"), asc("condition")};
inline constexpr SortOrder newPlayerRewardSortList{asc("day")};
inline constexpr SortOrder blackTechSortTable{desc("state"), asc("index")};
/// `stateRank`: `taskStateRank` of the task's state.
inline constexpr SortOrder sevenActSortTable{asc("stateRank"), asc("id")};

// Shops, recharge and VIP
inline constexpr SortOrder expeditionStoreSortList{asc("code")};
inline constexpr SortOrder vipInfoSortTable{asc("id")};
inline constexpr SortOrder rechargeSortList{asc("id")};
inline constexpr SortOrder monthCardSortList{asc("id")};
inline constexpr SortOrder shopsLeadSortList{asc("unlockLv"), asc("id")};
inline constexpr SortOrder vipSortTable{asc("multiple")};

// The player, missions and the main city
/// `isRecommended`: the portrait is of the recommended camp.
inline constexpr SortOrder choosePersonSortTable{desc("isRecommended"), asc("camp"), asc("sex")};
inline constexpr SortOrder levelUpSortTable{asc("lv"), asc("id")};
inline constexpr SortOrder wildrageSortTable{asc("index")};
inline constexpr SortOrder dailyTaskSortTable{desc("priority"), asc("id")};
/// `isComplete`: the state is -1. `skipState`: the go-to target is open. `ratio`: progress / target, a real division.
inline constexpr SortOrder mainCitySortList{desc("isComplete"), desc("skipState"), desc("ratio"), asc("id")};

// Friends, mail and guilds
inline constexpr SortOrder friendsSortTable{desc("lv")};
inline constexpr SortOrder friendsSortTable_2{desc("lastLoadTime")};
inline constexpr SortOrder friendsSortTable_3{desc("canGetGift"), desc("canSendGift"), asc("lastLoad"), desc("lv")};
inline constexpr SortOrder friendsSortList{desc("lv")};
inline constexpr SortOrder mailSortTable{asc("isOpen"), desc("receiveTime")};
inline constexpr SortOrder mailSortList{asc("param")};
inline constexpr SortOrder ChartsSortList{desc("guildLv"), desc("activeValue")};
inline constexpr SortOrder unionSortTable{asc("role")};
inline constexpr SortOrder unionSignSortTalbe{asc(Sort::ITSELF)};
inline constexpr SortOrder unionJournalSortTable{desc("time")};
/// For day groups: the time of the group's first entry.
inline constexpr SortOrder unionJournalSortTable_2{desc("1.time")};
inline constexpr SortOrder unionScienceSortList{asc("id")};
inline constexpr SortOrder unionJoinSortList{desc("guildLv"), desc("activeValue"), desc("guildId")};
inline constexpr SortOrder unionJoinSortTable{desc("memberNum")};

// Planes, UAVs and draws
/// `isOn`: the plane is in the battle formation. `openFetters`: how many fetters it opens.
inline constexpr SortOrder giftPlaneChooseSortList{desc("isOn"), desc("openFetters"), asc("planeData.id")};
inline constexpr SortOrder planeHangarSortTable{desc("localdata.grade"), desc("onlinedata.force"),
                                                asc("onlinedata.code")};
inline constexpr SortOrder planeHangarSortTableWithFunc{desc("localdata.grade")};
/// `expires`: the ticket has an `endTime`.
inline constexpr SortOrder planeLotteryNewSortTable{desc("expires"), asc("endTime"), desc("itemRecord.grade"),
                                                    asc("code")};
inline constexpr SortOrder planeLotteryReviewSortList{desc("grade"), asc("id")};
inline constexpr SortOrder planeLotterySortTable{asc("time")};
inline constexpr SortOrder uAVTransAttrSortList{asc("place")};
inline constexpr SortOrder planeCrossSortList_2{desc("config.grade"), desc("model.lv"), desc("config.id"),
                                                desc("model.id")};
inline constexpr SortOrder planeCrossSortList_3{desc("config.grade"), desc("fetterNum"), desc("model.lv"),
                                                desc("config.id"), desc("model.id")};
inline constexpr SortOrder planeCrossSortTable_4{desc("fetterNum"), desc("config.grade"), desc("model.force"),
                                                 desc("config.id"), desc("model.id")};
inline constexpr SortOrder planeCrossSortTable_5{desc("config.grade"), desc("model.force"), desc("config.id"),
                                                 desc("model.id")};
inline constexpr SortOrder pokedexSortList{desc(Sort::ITSELF)};
inline constexpr SortOrder planeDetailSortList{asc("grade")};
inline constexpr SortOrder planeDetailSortList_2{asc("lv")};
inline constexpr SortOrder planeDetailSortList_3{asc("place")};
inline constexpr SortOrder planeInfoSortList{asc("lv")};
inline constexpr SortOrder planeReformSortList{asc("pX")};
constexpr SortOrder planeTrainSortList(bool isHelper) {
    return isHelper ? SortOrder{desc("hangerPlace")} : SortOrder{asc("hangerPlace"), desc("force")};
}

// Equipment, parts and runes
inline constexpr SortOrder fittingChooseSortTable{asc("grade"), desc("code"), asc("lv")};
inline constexpr SortOrder planeCrossSortTable{desc("grade"), desc("lv"), desc("transformLv")};
/// `typeOrder`: where the equipment type of `nextdata.code` stands in the screen's order.
inline constexpr SortOrder strengthMasterSortList{asc("typeOrder")};
/// `typeOrder`: where the attribute `type` stands in `PlaneData.ATTR_SORT_TBL`.
inline constexpr SortOrder equipInfoSortList{asc("typeOrder")};
/// `isChosenGrade`: the grade is ticked for one-key strengthening. `isExpItem`: it is a part-experience item.
inline constexpr SortOrder partStrengthenSortList{desc("isChosenGrade"), desc("isExpItem"), asc("grade"), asc("lv"),
                                                  asc("id")};
inline constexpr SortOrder runeStrengthenSortTable{desc("localdata.grade"), desc("onlinedata.lv"),
                                                   desc("onlinedata.id")};
inline constexpr SortOrder runeResearchSortTable2{asc("onlinedata.position")};
inline constexpr SortOrder runeResearchSortTable3{desc("onlinedata.position")};

// Competitive and world modes
/// `unlockLv`: the level at which the entry opens.
inline constexpr SortOrder athleticsSortTable{asc("unlockLv")};
inline constexpr SortOrder competeStageRewardSortList{asc("id")};
inline constexpr SortOrder militaryBaseAwardSortTable{desc("code")};
inline constexpr SortOrder oilfield_sweeplistSortTable{asc("floor")};
/// `isAhead`: the stage lies above the top stage reached.
inline constexpr SortOrder spyActionRewardSortTable{desc("isAhead"), asc("stage")};
inline constexpr SortOrder raiderSortList{desc("grade"), asc("code")};
inline constexpr SortOrder raiderPlayerListSortList{asc("isRobot"), desc("force")};
inline constexpr SortOrder resourcePointSortTable{asc("safeTime")};
inline constexpr SortOrder worshipSortList{asc("tid")};
inline constexpr SortOrder munitionReportSortTable{desc("time")};
inline constexpr SortOrder arenaWorldWarReportSort{desc("fightTime")};

/// Decodes a list of JSON texts into records, the latest first.
std::vector<Value> competeStageHistorySortTable(const Value& jsonTexts);

/// Ranks a task state: claimable (-1) first, then in progress (0 or more), then claimed (-2).
constexpr int taskStateRank(Int state) {
    return state == -1 ? 0 : state >= 0 ? 1 : 2;
}

} // namespace sortie::SortController
