/*
 * Raises a player through medals, bought in id order with stars and gold, and through military
 * ranks, bought with exploit and gold. The two are linked by militaryUpgradeTimes, the id of the
 * last medal, which promote compares with what the current rank demands. Promotions to the higher
 * ranks are announced through Pushes.
 */
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Pushes.h"

// Medals and the military rank.
namespace sortie::sandbox {
namespace {

constexpr Int whiteStarType = 1;
constexpr Int veteranMedals = 22;
constexpr Int veteranRank = 3;
/// The game itself tells the player of lower ranks; from this one on, the server tells everybody.
constexpr Int announcedRank = 7;

void recordMedal(Call& call, const Row& medal) {
    // The last id doubles as the number of medals held, which holds only while medals are recorded
    // one after another from 1.
    call.player.set("militaryUpgradeTimes", medal.id()).edit("military").set(medal.id(), 1);
    call.player.set("militaryStage", medal["level"]);
}

void activateMedal(Call& call) {
    const Row medal = SQL::getMilitary(call.player["militaryUpgradeTimes"].toInt() + 1);
    // After the last medal the next id has no row, and that is how the end is recognised.
    call.require(bool(medal), atHighestLevel);
    const char* stars = medal["starType"] == whiteStarType ? "whiteStars" : "goldenStars";
    // The check reads the balance left after the deduction: 5 stars against a price of 6 leave -1
    // and are refused.
    call.require(call.player.add(stars, -medal["starNum"].toInt()) >= 0, conditionNotMet);
    spendCurrency(call, ATTR_CODE::GOLD, medal["gold"].toInt());
    recordMedal(call, medal);
    call.happened("medal");
    for (const char* field :
         {"militaryUpgradeTimes", "military", "militaryStage", "whiteStars", "goldenStars", "force"}) {
        call.reply.set(field, call.player[field]);
    }
    call.reply.set("code", medal.id());
}

void promote(Call& call) {
    // The row of the present rank holds the price and the medals for leaving it; a gold price of 0
    // marks the top rank.
    const Row rank = SQL::getMilrank(call.player["milRank"]);
    call.require(rank["gold"].toInt() > 0, atHighestLevel);
    call.require(call.player["militaryUpgradeTimes"].toInt() >= rank["military"].toInt(), conditionNotMet);
    spendCurrency(call, ATTR_CODE::EXPLOIT, rank["honourNum"].toInt());
    spendCurrency(call, ATTR_CODE::GOLD, rank["gold"].toInt());
    const Int reached = call.player.add("milRank", 1);
    call.reply.set("milRank", reached);
    // Compared with the new rank, so the step from 6 to 7 is the first to be announced.
    if (reached >= announcedRank)
        Pushes::marquee(call, Pushes::Marquee::promoted, call.account.uid, Value::list({call.player["name"], reached}));
    call.happened("promotion");
}

void create(Call& call) {
    call.player.merge({{"militaryUpgradeTimes", 0},
                       {"military", Value::map()},
                       {"militaryStage", 1},
                       {"whiteStars", 0},
                       {"goldenStars", 0}});
}

void makeVeteran(Call& call) {
    // Goes through the ids in ascending order, so the last medal and its stage are the ones that
    // remain.
    for (Int id = 1; id <= veteranMedals; ++id) recordMedal(call, SQL::getMilitary(id));
    call.player.merge({{"milRank", veteranRank}, {"whiteStars", 300}, {"goldenStars", 60}});
}

const Feature feature{"Ranks",
                      {{"SoldierRank_Activate", activateMedal}, {"Player_UpgradeMilRank", promote}},
                      {.order = 20, .create = create, .veteran = makeVeteran}};

} // namespace
} // namespace sortie::sandbox
