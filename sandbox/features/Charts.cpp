/*
 * Answers the ranking requests by building each list at request time. For the player rankings, the
 * caller joins a fixed set of generated players, all are sorted by one figure and cut to the
 * listed length, and a second function adds the columns that the ranking shows. The guild ranking
 * skips this path and copies guilds from the shared world. The handlers write only to the reply.
 */
#include "engine/core/Codec.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

#include <algorithm>
#include <ranges>
#include <vector>

// The server's four rankings: power, best plane and campaign stars of the players, and the guilds.
namespace sortie::sandbox {
namespace {

// Both the number of generated players drawn and the number of rows shown: with the caller there
// are 51 candidates for 50 rows, so the last one drops out.
constexpr Int listed = 50;
constexpr Int listedGuilds = 30;
// Guild id 23 without an image gets 23 % 23 + 1 = 1, so Ubadge_1.
constexpr Int badges = 23;

// Only a force above 0 can win, so a player without such a plane yields the absent value. On a tie
// the earlier plane stays. The reference points into the player, who must outlive it.
const Value& bestPlane(const Value& player) {
    const Value* best = &Value::none();
    for (const Value& plane : player["planes"])
        if (plane["force"].toInt() > (*best)["force"].toInt()) best = &plane;
    return *best;
}

/// What the rankings show of a generated player: its name, head and level, its power, its best plane and its stars.
Value rankedRow(const Value& rival) {
    Value row = Value::map();
    // Any field that a ranking sorts by or shows must be copied here, since the later steps see
    // this row and not the rival.
    for (const char* field :
         {"uid", "name", "lv", "image", "frame", "vipLv", "force", "whiteAllStars", "goldenAllStars"})
        row.set(field, rival[field]);
    // The plane stays in a list of one because bestPlane runs again on this row when the plane
    // ranking sorts it.
    if (const Value& plane = bestPlane(rival); plane.isPresent())
        row.set("planes", Value::list({{{"code", plane["code"]}, {"lv", plane["lv"]}, {"force", plane["force"]}}}));
    return row;
}

/// The strongest generated players, with the player among them where they stand.
std::vector<const Value*> contenders(Call& call) {
    // The caller comes first and the sort is stable, so they stand above generated players with
    // the same figure.
    std::vector<const Value*> players{&call.player};
    for (Int index = 0; index < listed; ++index)
        players.push_back(&Rivals::listed(call.server, "charts", index, rankedRow));
    return players;
}

/// The best of them by the figure, as many as are listed.
template <class Figure>
Value ranking(Call& call, Figure figure, auto describe) {
    std::vector<const Value*> players = contenders(call);
    std::ranges::stable_sort(players, std::ranges::greater{}, [&](const Value* player) { return figure(*player); });
    Value list = Value::list();
    for (const Value* player : players | std::views::take(listed)) {
        Value row{{"uid", (*player)["uid"]}, {"name", (*player)["name"]}, {"lv", (*player)["lv"]}};
        list.push(row.merge(describe(*player)));
    }
    return list;
}

Value head(const Value& player) {
    return {{"image", player["image"]}, {"frame", player["frame"]}, {"vipLv", player["vipLv"]}};
}

Int stars(const Value& player) {
    return player["whiteAllStars"].toInt() + player["goldenAllStars"].toInt();
}

void rankByForce(Call& call) {
    call.reply.set("rankList",
                   ranking(
                       call, [](const Value& player) { return player["force"].toInt(); },
                       [](const Value& player) { return head(player).set("totalAttack", player["force"]); }));
}

void rankByPlane(Call& call) {
    call.reply.set(
        "rankList",
        ranking(
            call, [](const Value& player) { return bestPlane(player)["force"].toInt(); },
            [](const Value& player) {
                const Value& plane = bestPlane(player);
                return Value{{"planeCode", plane["code"]}, {"planeLv", plane["lv"]}, {"planeAttack", plane["force"]}};
            }));
}

void rankByStars(Call& call) {
    call.reply.set("rankList", ranking(call, stars, [](const Value& player) {
                       return head(player).merge({{"whiteAllStars", player["whiteAllStars"].toInt()},
                                                  {"goldenAllStars", player["goldenAllStars"].toInt()}});
                   }));
    // The caller's own counts go beside the list, so they arrive even when the caller did not make
    // it.
    call.reply.merge({{"whiteAllStars", call.player["whiteAllStars"].toInt()},
                      {"goldenAllStars", call.player["goldenAllStars"].toInt()}});
}

/// The guilds, in no order: the client sorts them.
void rankGuilds(Call& call) {
    Value list = Value::list();
    for (const auto& [id, guild] : call.world["guilds"].entries()) {
        // The cap cuts in the map's order, before the client sorts: of 40 guilds the first 30 are
        // sent, however active the others are.
        if (std::ssize(list) >= listedGuilds) break;
        list.push({{"guildId", id.toInt()},
                   {"name", guild["name"]},
                   {"image", guild["image"].orElse(fmt::format("Ubadge_{}", id.toInt() % badges + 1))},
                   {"guildLv", guild["guildLv"].toInt(1)},
                   {"memberNum", guild["members"].isContainer() ? std::ssize(guild["members"]) : 1},
                   {"activeValue", guild["activeValueAll"].orElse(guild["activeValue"]).toInt()}});
    }
    call.reply.set("guildList", list);
}

const Feature feature{"Charts",
                      {{"Charts_Rank1", rankByForce},
                       {"Charts_Rank2", rankByPlane},
                       {"Charts_Rank3", rankByStars},
                       {"Union_GetRankList", rankGuilds}}};

} // namespace
} // namespace sortie::sandbox
