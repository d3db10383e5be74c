#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

#include <algorithm>
#include <array>
#include <cmath>

// The resource points: a shared map whose points generated players hold in four-hour turns, and the player's own
// holdings, which yield by the quarter hour and are collected once, or doubled for diamonds.
namespace sortie::sandbox {
namespace {

constexpr Int holdingMs = 4 * Time::msPerHour;
constexpr Int protectionMs = 30 * Time::msPerMinute;
constexpr Int quarterMs = Time::msPerHour / 4;
/// Kept free for the lesson that sends the player there.
constexpr Int tutorialPoint = 28;
constexpr std::array gradeFactors{0.0, 1.0, 1.3, 1.6, 2.0};
constexpr double doublePriceRate = 0.8;
constexpr Int levelTooLowHere = -2004, protectedPoint = -2093, holdingLimit = -2094, pointTaken = -2095,
              notHeld = -2096;

double gradeFactor(Row point) {
    const Int grade = point["grade"].toInt();
    return grade >= 1 && grade <= std::ssize(gradeFactors) ? gradeFactors[grade - 1] : 0;
}

Int turnOf(Int now) {
    return now / holdingMs;
}

/// Whether a generated player holds the point in this turn, and which one.
std::optional<Int> rivalHolder(Int pointId, Int turn) {
    if (pointId == tutorialPoint || (pointId * 7 + turn) % 3 == 0) return std::nullopt;
    return (pointId * 13 + turn * 5) % Server::rivalCount;
}

Value& taken(Call& call) {
    return call.world.edit("resourcePoints");
}

/// Who holds a point now: the player, another role, a generated player, or nobody (absent).
Value holderOf(Call& call, Int pointId) {
    if (const Value& own = call.player["resourcePoints"][pointId]; own && !own.has("rewards")) return own;
    const Value& claim = taken(call)[pointId];
    if (claim && claim["deadline"].toInt() > call.now) return claim;
    const Int turn = turnOf(call.now);
    // A generated holder whom somebody beat this turn is gone until the next.
    if (claim && claim["turn"].toInt() == turn) return {};
    const auto rival = rivalHolder(pointId, turn);
    if (!rival) return {};
    const Value& player = call.server.rival(*rival);
    const Int start = turn * holdingMs;
    return {{"uid", player["uid"]},          {"name", Rivals::identity(*rival)["name"]},
            {"force", player["force"]},      {"safeTime", start + protectionMs},
            {"deadline", start + holdingMs}, {"rival", *rival}};
}

Value onWire(const Value& holder) {
    Value wire;
    for (const char* field : {"uid", "name", "force", "safeTime", "deadline", "rewards", "realTime"})
        if (holder.has(field)) wire.set(field, holder[field]);
    // The map shows a holder's name as it comes.
    if (wire.has("name")) wire.set("name", Codec::urlDecode(wire["name"].toText()));
    return wire;
}

Int yieldOf(const Call& call, Row point, Int heldMs) {
    const double rate =
        SQL::getResourcePointRewards(call.player["lv"]).cell("code", point["itemCode"].toInt()).toDouble();
    return static_cast<Int>(std::floor(rate * gradeFactor(point) / 4 * (heldMs / quarterMs)));
}

/// A holding whose four hours are over has its reward waiting, and the point is free again.
void endHoldings(Call& call) {
    for (const auto& [id, holding] : call.player["resourcePoints"].entries()) {
        if (holding.has("rewards") || holding["deadline"].toInt() > call.now) continue;
        const Row point = SQL::getResourcePoint(id);
        Value& own = call.player.edit("resourcePoints").edit(id.toText());
        own.merge(
            {{"rewards",
              Goods{point["itemCode"].toInt(), point["itemType"].toInt(), yieldOf(call, point, holdingMs)}.toValue()},
             {"realTime", holdingMs}});
        taken(call).erase(id.toText());
    }
}

void replyHoldings(Call& call) {
    Value own = Value::map();
    for (const auto& [id, holding] : call.player["resourcePoints"].entries()) own.set(id.toText(), onWire(holding));
    call.reply.set("resourcePoints", own);
}

void getAllInfo(Call& call) {
    Value all = Value::map();
    for (const Row point : SQL::getResourcePoint())
        if (const Value holder = holderOf(call, point.id()); holder) all.set(point.id(), onWire(holder));
    call.reply.set("resourcePointAllInfo", all);
    replyHoldings(call);
}

/// Occupies a free point, or takes one from its holder by force.
void fight(Call& call) {
    const Row point = SQL::getResourcePoint(call["pointId"]);
    call.require(bool(point));
    call.require(call.player["lv"].toInt() >= point["lvLimit"].toInt(), levelTooLowHere);
    Int running = 0;
    for (const Value& holding : call.player["resourcePoints"]) running += holding.has("rewards") ? 0 : 1;
    call.require(running < SQL::getMilrank(call.player["milRank"])["pointNum"].toInt(), holdingLimit);
    call.require(!call.player["resourcePoints"].has(point.id()), pointTaken);
    const Value holder = holderOf(call, point.id());
    bool isWon = true;
    if (holder) {
        call.require(holder.has("rival"), pointTaken);
        call.require(call.now >= holder["safeTime"].toInt(), protectedPoint);
        const battle::Report report =
            Fights::resolve(call, Fights::between(call.player, call.server.rival(holder["rival"].toInt())));
        call.reply.set("process", report.toValue());
        isWon = report.result == 1;
    }
    if (!isWon) return;
    // A holding names whom it was taken from, as the map shows names: as they are.
    const Value holding{{"uid", call.player["uid"]},
                        {"name", holder ? holder["name"] : Value("")},
                        {"force", call.player["force"]},
                        {"safeTime", call.now + protectionMs},
                        {"deadline", call.now + holdingMs}};
    call.player.edit("resourcePoints").set(point.id(), holding);
    // Other roles see the player as the holder.
    taken(call).set(point.id(), Value(holding).merge({{"name", call.player["name"]}, {"turn", turnOf(call.now)}}));
    replyHoldings(call);
}

/// Collects a holding, ended or not, once; doubled for diamonds.
void getReward(Call& call) {
    const Row point = SQL::getResourcePoint(call["pointId"]);
    call.require(bool(point) && call.player["resourcePoints"].has(point.id()), notHeld);
    const Value holding = call.player["resourcePoints"][point.id()];
    Goods goods =
        holding.has("rewards")
            ? Goods::from(holding["rewards"])
            : Goods{point["itemCode"].toInt(), point["itemType"].toInt(),
                    yieldOf(call, point,
                            std::clamp<Int>(call.now - (holding["deadline"].toInt() - holdingMs), 0, holdingMs))};
    if (call["isDouble"].toInt() == 1) {
        const double worth = SQL::getResourcePointRewards(call.player["lv"])["value"].toDouble();
        spendCurrency(call, ATTR_CODE::DIAMOND,
                      static_cast<Int>(std::floor(worth * gradeFactor(point) * 4 * doublePriceRate)));
        goods.num *= 2;
    }
    call.player.edit("resourcePoints").erase(point.id());
    if (!holding.has("rewards")) taken(call).set(point.id(), {{"turn", turnOf(call.now)}, {"deadline", 0}});
    if (goods.num > 0) grant(call, goods);
    call.reply.set("pointId", point.id());
    replyHoldings(call);
}

void create(Call& call) {
    call.player.set("resourcePoints", Value::map());
}

const Feature feature{
    "ResourcePoint",
    {{"ResourcePoint_GetAllInfo", getAllInfo}, {"ResourcePoint_Fight", fight}, {"ResourcePoint_GetReward", getReward}},
    {.create = create, .before = endHoldings}};

} // namespace
} // namespace sortie::sandbox
