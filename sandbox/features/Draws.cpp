// The factory's four draw pools.

#include "app/controller/DrawTerms.h"
#include "app/data/Codes.h"
#include "app/data/NoticeData.h"
#include "app/data/PlaneLotteryData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Player.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>

namespace sortie::sandbox {
namespace {

using Pools = PlaneLotteryState;

constexpr Int tacticByProducts = 191, uavByProducts = 192;
/// What each plane of the senior pool adds to the red-plane bar.
constexpr Int weightPerDraw = 50;

Value discountFor(const Call& call, Int pool) {
    const auto sales = runningActivities(call, "DrawDiscount");
    return sales.empty() ? Value() : sales.front()->detail[pool];
}

/// Takes the ticket that the request names, if any, and returns its row.
Row takeTicket(Call& call, Int pool, Int count) {
    const Int id = call["toolId"].toInt();
    if (id == 0) return {};
    const Value entry = call.player["tools"][id];
    call.require(entry.isPresent(), notEnoughItems);
    if (const Int endTime = entry["endTime"].toInt(); endTime != 0 && endTime < call.now)
        call.refuse(itemExpired, {{"deleteToolId", id}});
    const Row ticket = SQL::getPlaneDrawTool(entry["code"]);
    call.require(ticket["drawType"].toInt() == pool && ticket["drawTimes"].toInt() == count);
    if (call.player.edit("tools").edit(id).add("num", -1) <= 0) call.player.edit("tools").erase(id);
    return ticket;
}

bool takeFreeJuniorDraw(Call& call) {
    const Int readyAt = call.player["lastFreeJuniorDrawTime"].toInt() + Pools::TIME_INTERVAL_JUNIOR * Time::msPerSecond;
    // The client's clock moves in whole seconds, and may be nearly one ahead.
    if (call.player["leftFreeJuniorDrawTimes"].toInt() <= 0 || call.now + Time::msPerSecond < readyAt) return false;
    call.player.add("leftFreeJuniorDrawTimes", -1);
    call.player.set("lastFreeJuniorDrawTime", call.now);
    return true;
}

/// The flags that say which draw the tutorial still pays for. Its lessons skip the draw once the flag is gone.
constexpr const char* FIRST_SENIOR_DRAW = "firstSeniorDraw";
constexpr const char* FIRST_UAV_DRAW = "firstUAVSPDraw";

/// The tutorial pays for one senior draw and for one batch of ten UAV draws.
bool takeTutorialDraw(Call& call, Int pool, Int count) {
    const bool taught = count == DrawTerms::one ? pool == Pools::SENIOR_POOL : pool == Pools::UAV_POOL;
    const char* flag = pool == Pools::SENIOR_POOL ? FIRST_SENIOR_DRAW : FIRST_UAV_DRAW;
    if (!taught || call.player["guideId"].toInt() >= tutorialFinished || call.player[flag].toInt() == 0) return false;
    call.player.set(flag, 0);
    return true;
}

Int gradeOf(const Goods& goods) {
    return (goods.type == TOOL_TYPE::TACTIC ? SQL::getPlayerSkill(goods.code) : SQL::getPlane(goods.code))["grade"]
        .toInt();
}

Goods rollOne(Call& call, const Value& drops) {
    const std::vector<Goods> rolled = rollDrops(call, drops);
    call.require(!rolled.empty());
    return rolled.front();
}

/// Ten draws hold at least one result as good as the guarantee of `terms`, a row of a pool or of a ticket.
std::vector<Goods> roll(Call& call, const Row& terms, Int count) {
    std::vector<Goods> results;
    for (Int draw = 0; draw < count; ++draw) results.push_back(rollOne(call, terms["drawDrop"]));
    if (count == DrawTerms::ten && !terms["guarantee"].text().empty()) {
        const Goods assured = rollOne(call, terms["guarantee"]);
        if (gradeOf(std::ranges::max(results, {}, gradeOf)) < gradeOf(assured)) results.back() = assured;
    }
    return results;
}

/// One of the event's planes: that of the player's nation of choice, if it has one.
Goods rollRedPlane(Call& call, const Activity& event) {
    constexpr int mostRolls = 100;
    const Int nation = call.player["firstRedPlaneNation"].toInt();
    Goods plane;
    for (int attempt = 0; attempt < mostRolls; ++attempt) {
        plane = rollOne(call, event.extend["drawDrop"]);
        if (nation == 0 || SQL::getPlane(plane.code)["nation"].toInt() == nation) break;
    }
    return plane;
}

void fillRedPlaneBar(Call& call, std::vector<Goods>& planes) {
    const auto events = runningActivities(call, "DrawPlaneAct");
    if (events.empty()) return;
    for (Goods& plane : planes) {
        Value& state = stateIn(call, *events.front());
        const Int weight = state["totalWeight"].toInt();
        const bool full = weight >= DrawTerms::fullWeight;
        state.add("drawTimes", 1);
        state.set("totalWeight", full ? 0 : std::min(weight + weightPerDraw, DrawTerms::fullWeight));
        if (full) plane = rollRedPlane(call, *events.front());
    }
}

void handOut(Call& call, Int pool, const std::vector<Goods>& results) {
    if (pool == Pools::TACTIC_POOL || pool == Pools::UAV_POOL)
        for (std::size_t draw = 0; draw < results.size(); ++draw)
            if (const auto extra = rollGroup(call, pool == Pools::TACTIC_POOL ? tacticByProducts : uavByProducts))
                grant(call, *extra);
    // Each result is an entry of its own, since each gets a card.
    for (const Goods& goods : results) {
        give(call, goods);
        call.reply.edit("addItems").push(goods.toValue());
    }
}

/// The best plane of the draws is announced to the server when it is a rare one, and told to friends and the guild with
/// where it came from.
void announceRarePlane(Call& call, Int pool, const std::vector<Goods>& results) {
    constexpr Int rareGrade = 5;
    // Rows of the table of where goods come from.
    constexpr Int fromNormalManufacture = 108, fromAdvancedManufacture = 109, fromBatchManufacture = 110;
    const Goods* best = nullptr;
    for (const Goods& goods : results)
        if (isPlaneType(goods.type) && (!best || gradeOf(goods) > gradeOf(*best))) best = &goods;
    if (!best || gradeOf(*best) < rareGrade) return;
    Pushes::marquee(call, Pushes::Marquee::planeObtained, call.account.uid,
                    Value::list({call.player["name"], best->code}));
    const Int source = results.size() > 1           ? fromBatchManufacture
                       : pool == Pools::JUNIOR_POOL ? fromNormalManufacture
                                                    : fromAdvancedManufacture;
    Pushes::tellFellows(call, NoticeState::EVENT_CODE_PLANE_GOT, Value::list({best->code, source}));
}

void draw(Call& call) {
    const Int pool = call["type"].toInt(), count = call["num"].toInt();
    call.require(pool >= Pools::JUNIOR_POOL && pool <= Pools::UAV_POOL);
    call.require(count == DrawTerms::one || count == DrawTerms::ten);
    const Row row = SQL::getPlaneDraw(pool), ticket = takeTicket(call, pool, count);

    const bool free = (pool == Pools::JUNIOR_POOL && count == DrawTerms::one && takeFreeJuniorDraw(call)) ||
                      (!ticket && takeTutorialDraw(call, pool, count));
    Goods cost = Goods::from(row["cost"]);
    cost.num = free ? 0 : DrawTerms::price(row, count, ticket, discountFor(call, pool));
    if (cost.num > 0) spend(call, cost);

    std::vector<Goods> results = roll(call, ticket["drawDrop"].text().empty() ? row : ticket, count);
    if (pool == Pools::JUNIOR_POOL) call.happened(Event::normalDraw, count);
    if (pool == Pools::SENIOR_POOL) {
        fillRedPlaneBar(call, results);
        call.player.add("totalMiddleDrawTimes", count);
        call.happened(Event::advancedDraw, count);
    }
    handOut(call, pool, results);
    announceRarePlane(call, pool, results);
    for (const char* field : {"lastFreeJuniorDrawTime", "leftFreeJuniorDrawTimes", "totalMiddleDrawTimes"})
        call.reply.set(field, call.player[field]);
}

void chooseRedPlaneNation(Call& call) {
    const Int nation = call["nation"].toInt();
    call.require(nation >= Pools::CHINA_CAMP && nation <= Pools::WESTERN_EUROPE);
    call.player.set("firstRedPlaneNation", nation);
    call.reply.set("firstRedPlaneNation", nation);
}

void create(Call& call) {
    call.player.merge({{FIRST_SENIOR_DRAW, 1}, {FIRST_UAV_DRAW, 1}});
}

void makeVeteran(Call& call) {
    call.player.merge({{FIRST_SENIOR_DRAW, 0}, {FIRST_UAV_DRAW, 0}});
}

const Feature feature{"Draws",
                      {{"PlaneLottery_DrawNew", draw}, {"Activity_ActRedPlaneChoose", chooseRedPlaneNation}},
                      {.create = create, .veteran = makeVeteran}};

} // namespace
} // namespace sortie::sandbox
