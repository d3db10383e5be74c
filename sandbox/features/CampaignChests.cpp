/*
 * Pays the chests a player earns by passing waves and by gathering stars in a section, singly or
 * in bulk. Each handler turns table rows into Gift values, which already say whether a chest is
 * earned and where its claim is recorded. Payment goes through claim(), which checks both, marks
 * the gift and grants the goods.
 */
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

// The campaign's pass chests and star chests.
namespace sortie::sandbox {
namespace {

constexpr Int notEnoughStars = -2029;
constexpr Int notReadyToClaim = -2031;
constexpr Int normalPart = 1, vipPart = 2;

/// One thing to claim: a pass chest, or one part of a star chest.
struct Gift {
    // Names the player's map in which the gift's id is set to 1 once claimed. The two parts of a
    // star chest share an id, so only this field keeps their claims apart.
    const char* claimedField;
    Int id;
    Value goods;
    /// Why it is not earned yet.
    std::optional<Int> refusal;
};

Gift passGift(const Call& call, Row wave) {
    Gift gift{"instancePassGifts", wave.id(), wave["instancePassGifts"], {}};
    // The frontier must lie beyond the wave: at 100605, the chest of 100604 can be claimed but not
    // that of 100605.
    if (wave["chest"] != 1 || wave.id() >= call.player["highestInstanceCode"].toInt()) gift.refusal = notReadyToClaim;
    return gift;
}

// In the star-gift table `chapter` is the map, and `map` the section.
Int starsOfSection(const Call& call, Row chest) {
    // Counts whole sections from the campaign's start: map 2, section 3 has SECTION_NUM_MAX + 2
    // before it.
    const Int sectionsBefore = (chest["chapter"].toInt() - 1) * WarState::SECTION_NUM_MAX + chest["map"].toInt() - 1;
    const Int firstWave = WarState::FIRST_STAGE_CODE + sectionsBefore * WarState::WAVE_NUM_MAX;
    Int stars = 0;
    for (Int wave = 0; wave < WarState::WAVE_NUM_MAX; ++wave)
        stars += call.player["instanceStars"][firstWave + wave].toInt();
    return stars;
}

Gift starGift(const Call& call, Row chest, Int part) {
    const bool isVip = part == vipPart;
    Gift gift{isVip ? "instanceStarVipGifts" : "instanceStarNormalGifts",
              chest.id(),
              chest[isVip ? "vipGifts" : "normalGifts"],
              {}};
    if (isVip && call.player["vipLv"].toInt() < chest["vip"].toInt()) gift.refusal = vipTooLow;
    // Checked last, so a player who lacks both the stars and the VIP level is told about the
    // stars.
    if (starsOfSection(call, chest) < chest["starNum"].toInt()) gift.refusal = notEnoughStars;
    return gift;
}

bool isClaimed(const Call& call, const Gift& gift) {
    return call.player[gift.claimedField][gift.id] == 1;
}

// The refusal is tested before the claim mark, and refuse() must not return, because nothing else
// keeps the grant below from running.
void claim(Call& call, const Gift& gift) {
    if (gift.refusal) call.refuse(*gift.refusal);
    call.require(!isClaimed(call, gift), alreadyClaimed);
    call.player.edit(gift.claimedField).set(gift.id, 1);
    grant(call, gift.goods);
}

void reportClaimed(Call& call) {
    for (const char* field : {"instancePassGifts", "instanceStarNormalGifts", "instanceStarVipGifts"})
        call.reply.set(field, call.player[field]);
}

void claimPassChest(Call& call) {
    const Row wave = SQL::getInstanceWave(call["code"]);
    call.require(bool(wave));
    claim(call, passGift(call, wave));
    reportClaimed(call);
}

void claimStarChest(Call& call) {
    const Int part = call["type"].toInt();
    for (const Row chest : SQL::getInstanceStarGift()) {
        if (chest.id() != call["code"].toInt() || (part != normalPart && part != vipPart)) continue;
        claim(call, starGift(call, chest, part));
        return reportClaimed(call);
    }
    call.refuse(badRequest);
}

/// The map 0 stands for the whole campaign.
void claimAll(Call& call) {
    const auto isAskedFor = [&call](const Value& map, const Value& section) {
        return call["map"] == 0 || (call["map"] == map && call["section"] == section);
    };
    std::vector<Gift> gifts;
    for (const Row wave : SQL::getInstanceWave()) {
        if (isAskedFor(wave["map"], wave["section"])) gifts.push_back(passGift(call, wave));
    }
    for (const Row chest : SQL::getInstanceStarGift()) {
        if (!isAskedFor(chest["chapter"], chest["map"])) continue;
        for (const Int part : {normalPart, vipPart}) gifts.push_back(starGift(call, chest, part));
    }
    // claim() refuses the whole request at the first gift it cannot pay, so unearned and already
    // claimed ones have to go first. If none are left, the answer is notReadyToClaim, even when
    // everything was claimed before.
    std::erase_if(gifts, [&call](const Gift& gift) { return gift.refusal || isClaimed(call, gift); });
    call.require(!gifts.empty(), notReadyToClaim);
    for (const Gift& gift : gifts) claim(call, gift);
    reportClaimed(call);
}

const Feature feature{"CampaignChests",
                      {{"War_InstancePassGiftGet", claimPassChest},
                       {"War_InstanceStarGiftGet", claimStarChest},
                       {"War_InstanceAllGiftGet", claimAll}}};

} // namespace
} // namespace sortie::sandbox
