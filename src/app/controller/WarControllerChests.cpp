// The campaign's star chests and pass chests.

#include "app/controller/WarController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"

#include <algorithm>

namespace sortie::WarController {
namespace {

/// The waves whose chests the section's map has room for.
constexpr std::array<Int, 3> SHOWN_PASS_CHESTS{3, 6, 9};

// Tests each threshold in STAR_CHESTS against the section's own star total and stops at the first
// chest with something to claim.
bool hasStarChestToClaim(const SectionRecord& section) {
    return std::ranges::any_of(STAR_CHESTS, [&](Int threshold) {
        return getChestStarState(threshold, section.curSectionStars, section.map, section.section) ==
               ChestState::claimable;
    });
}

// Looks at every wave that carries a chest, whereas isOpenedBoxInChapterNodeList tests just the
// positions in SHOWN_PASS_CHESTS.
bool hasPassChestToClaim(const SectionRecord& section) {
    return std::ranges::any_of(getInstancePassData(section), [&](const auto& chest) {
        return getChestPassState(chest.first, section) == ChestState::claimable;
    });
}

// The section of the highest reached stage; the hint loops below run from section 1 up to and
// including it.
Int frontierSection() {
    return getIndexInNormalData(WarData.highestInstanceCode).index;
}

} // namespace

std::vector<Goods> getInstanceNormalGift(Row starGift) {
    return Goods::parseList(starGift["normalGifts"]);
}

std::vector<Goods> getInstanceVipGift(Row starGift) {
    return Goods::parseList(starGift["vipGifts"]);
}

// Keyed by wave position, counted from 1. The pointers are borrowed from the section's records, so
// the map must not outlive them.
std::map<Int, const StageRecord*> getInstancePassData(const SectionRecord& section) {
    std::map<Int, const StageRecord*> waves;
    for (Int position = 1; position <= WarData.WAVE_NUM_MAX; ++position) {
        if (section.wave(position).row["chest"] == 1) waves[position] = &section.wave(position);
    }
    return waves;
}

std::vector<Goods> getInstancePassGift(const StageRecord& wave) {
    return Goods::parseList(wave.row["instancePassGifts"]);
}

// A star chest holds a normal and a VIP gift with separate claim records, and it stays claimable
// while either one waits. With no gift row for the threshold, a section that has the stars reports
// claimed, so no hint is raised for it.
ChestState getChestStarState(Int threshold, Int sectionStars, Int map, Int section) {
    if (sectionStars < threshold) return ChestState::locked;
    const Row gift = SQL::getInstanceStarGift(map, section, threshold);
    const bool normalWaits = WarData.instanceStarNormalGifts[gift.id()] != 1;
    // The VIP gift counts as waiting once the player's VIP level meets the row's. After the normal
    // gift is taken, a later rise in VIP level can therefore turn a claimed chest claimable again.
    const bool vipWaits = PlayerData.vipLv >= gift["vip"].toInt() && WarData.instanceStarVipGifts[gift.id()] != 1;
    return gift && (normalWaits || vipWaits) ? ChestState::claimable : ChestState::claimed;
}

// Empty when the wave has no chest. Callers compare the result with claimable directly, which is
// false for an empty optional.
std::optional<ChestState> getChestPassState(Int position, const SectionRecord& section) {
    const StageRecord& wave = section.wave(position);
    if (wave.row["chest"] != 1) return std::nullopt;
    // The frontier wave itself is still locked: with 1005 as the highest code, the chest of 1004
    // can be claimed and that of 1005 cannot.
    if (wave.code >= WarData.highestInstanceCode) return ChestState::locked;
    return WarData.instancePassGifts[wave.code] == 1 ? ChestState::claimed : ChestState::claimable;
}

bool isOpenedBoxInChapterNodeList(const SectionRecord& section) {
    const auto isClaimable = [&](Int position) {
        return getChestPassState(position, section) == ChestState::claimable;
    };
    return std::ranges::any_of(SHOWN_PASS_CHESTS, isClaimable) || hasStarChestToClaim(section);
}

// Unlike checkChapterRewardAllHint, this ignores the map type and whether a section's star or
// level needs are met.
bool checkChapterBoxHint() {
    for (Int index = 1, last = frontierSection(); index <= last; ++index) {
        if (isOpenedBoxInChapterNodeList(getNormalData(index))) return true;
    }
    return false;
}

bool checkChapterRewardAllHint() {
    if (WarData.curMapType != WarData.WAR_MAP_TYPE_NORMAL) return false;
    // The walk ends at the first section that is not open, so chests in later sections raise no
    // hint.
    for (Int index = 1, last = frontierSection(); index <= last && isSecOpenNormal(index).open; ++index) {
        if (isOpenedBoxInChapterNodeList(getNormalData(index))) return true;
    }
    return false;
}

// The callback is either handed to the reward dialog or run here at once, so one call does not do
// both.
void checkNormalNewSection(Callback callback, Int code) {
    const auto [index, wave] = getIndexInNormalData(code);
    const SectionRecord& section = getNormalData(index);
    // The dialog needs both the last wave of a section and a chest to claim there; other waves go
    // straight on to the notice and the callback.
    if (wave == WarData.WAVE_NUM_MAX && (hasPassChestToClaim(section) || hasStarChestToClaim(section))) {
        Dialogs::showDialog("ChapterReward", {.param = {{"sectionSerial", index}}, .callback = std::move(callback)});
        return;
    }
    Global::UIPushNotice(Notice::CHAPTER_REWARD_CLOSE);
    callback();
}

} // namespace sortie::WarController
