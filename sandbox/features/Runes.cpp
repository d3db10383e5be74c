/*
 * Runes live in the player's books, where position gives a slot on the draw board and place a slot
 * on a plane. Draws put new runes on the board, placeBag moves them to the bag, and putOnAll and
 * takeOff fit them to planes and free them again. Upgrading and composing share feed, which turns
 * runes from the bag or the board into exp for one target. The draw tier is stored on the player
 * between requests, and each draw sets it anew for the next.
 */
#include "app/controller/RuneController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Planes.h"

#include <set>

// Fitting, feeding, drawing and merging runes, and the draw board.
namespace sortie::sandbox {
namespace {

using namespace Planes;

constexpr Int inUse = -2018, doesNotFit = -2019, bagFull = -3258, boardFull = -3259, atTopTier = -3260;
constexpr Int boardSlots = 20, bagLimit = 50000, topTier = 4, firstTier = 1, topDrawPrice = 100;
/// A request feeds at most so many runes.
constexpr std::size_t mostFed = 501;
constexpr Int wholeChance = 10000;

RuneEntry runeOf(Call& call, Int id) {
    return RuneEntry::from(editRune(call, id));
}

// The two fields give three states: position 3 with place 0 is on the board, both at 0 is in the
// bag, and a rune with any other place is fitted and counts as neither.
bool isOnBoard(const Rune& rune) {
    return rune.position != 0 && rune.place == 0;
}

bool isInBag(const Rune& rune) {
    return rune.position == 0 && rune.place == 0;
}

Int count(const Call& call, bool (*where)(const Rune&)) {
    return std::ranges::count_if(call.player["books"],
                                 [where](const Value& record) { return where(Rune::from(record)); });
}

// A missing tier reads as 1, and a stored one is held within 1 to 4.
Int tierOf(const Call& call) {
    return std::clamp<Int>(call.player["currentBookDrawType"].toInt(firstTier), firstTier, topTier);
}

/// Every open slot must hold a rune of its own type, and no exp rune.
void checkTypes(Call& call, Int planeId) {
    std::set<Int> types;
    // Walks the plane's whole book, not just the slots of the request, so runes fitted earlier
    // count too.
    for (const auto& [slot, runeId] : unit(call, planeId).book) {
        const RuneEntry rune = runeOf(call, runeId);
        call.require(call.player["lv"].toInt() >= RuneController::getRuneOpenLv(slot), levelTooLow);
        // insert reports false for a type already seen, so the second rune of a type is refused.
        call.require(rune.type() != RuneState::TYPE_EAT && types.insert(rune.type()).second, doesNotFit);
    }
}

void putOnAll(Call& call) {
    const Plane plane = unit(call, call["planeId"].toInt());
    call.require(plane.isPlane() && !call["onBooks"].empty());
    Value fitted = Value::list();
    for (const auto& [key, id] : call["onBooks"].entries()) {
        const Int slot = key.toInt();
        const RuneEntry rune = runeOf(call, id.toInt());
        call.require(slot >= 1 && slot <= RuneState::MAX_POS);
        // A rune may change slots on its own plane, but one fitted to another plane has to be
        // taken off there first.
        call.require(rune.onlinedata.planeId == 0 || rune.onlinedata.planeId == plane.id, inUse);
        if (rune.onlinedata.planeId != plane.id || rune.onlinedata.place != slot)
            putOnRune(call, plane.id, slot, rune.onlinedata.id);
    }
    // Checked once all moves are done, so the final set decides and not the steps on the way to
    // it.
    checkTypes(call, plane.id);
    for (const auto& [slot, runeId] : unit(call, plane.id).book) fitted.push(call.player["books"][runeId]);
    call.reply.set("onBooks", fitted);
}

void takeOff(Call& call) {
    const RuneEntry rune = runeOf(call, call["bookId"].toInt());
    call.require(rune.onlinedata.place != 0 && rune.onlinedata.planeId == call["planeId"].toInt());
    takeOffRune(call, rune.onlinedata.id);
    // Read again from the player, because the local rune still holds the state from before it was
    // taken off.
    call.reply.set("offBook", call.player["books"][rune.onlinedata.id]);
}

/// Feeds runes to a target, which rises by the rules of the client's preview, and reports the whole list.
void feed(Call& call, Int targetId, const std::vector<Int>& fedIds, bool (*where)(const Rune&)) {
    const RuneEntry target = runeOf(call, targetId);
    call.require(!fedIds.empty() && fedIds.size() <= mostFed);
    std::set<Int> fed;
    Int added = 0;
    for (const Int id : fedIds) {
        const RuneEntry rune = runeOf(call, id);
        // A repeated id is refused, so a list of 7, 7 cannot count the same exp twice. The target
        // is barred from the list because it would be erased below and then edited.
        call.require(id != targetId && where(rune.onlinedata) && fed.insert(id).second);
        // A fed rune is worth the exp that its level stands for plus what it has gathered since:
        // if getTotalExp gives 300 and exp is 20, it adds 320.
        added += RuneController::getTotalExp(rune.grade(), rune.onlinedata.lv) + rune.onlinedata.exp;
    }
    const Int total = RuneController::getTotalExp(target.grade(), target.onlinedata.lv) + target.onlinedata.exp;
    const auto [lv, exp] = RuneController::getLvAfterEatRune(target.grade(), total, added);
    // Erasing waits until every id has passed and the new level is known.
    for (const Int id : fed) call.player.edit("books").erase(id);
    editRune(call, targetId).merge({{"lv", lv}, {"exp", exp}});
    call.reply.set("books", call.player["books"]);
}

void upgrade(Call& call) {
    const RuneEntry target = runeOf(call, call["bookId"].toInt());
    call.require(target.type() != RuneState::TYPE_EAT);
    feed(call, target.onlinedata.id, call["useBooksId"].toInts(), isInBag);
}

void compose(Call& call) {
    const RuneEntry target = runeOf(call, call["bookId"].toInt());
    // Here the target must lie on the board like the runes it eats, while upgrade asks only that
    // the eaten ones be in the bag.
    call.require(isOnBoard(target.onlinedata) && target.grade() > ITEM_QUALITY::WHITE);
    feed(call, target.onlinedata.id, Strings::splitInts(call["useBooksId"].toText(), ","), isOnBoard);
}

void placeBag(Call& call) {
    const std::vector<Int> ids = Strings::splitInts(call["placeBooksId"].toText(), ",");
    call.require(!ids.empty());
    call.require(count(call, isInBag) < bagLimit, bagFull);
    for (const Int id : ids) {
        // A repeated id is refused here, since its first pass has already set position to 0.
        call.require(isOnBoard(runeOf(call, id).onlinedata));
        editRune(call, id).set("position", 0);
    }
    call.reply.set("books", call.player["books"]);
}

/// A rune code of the tier's weighted list.
Int rollRune(Call& call, Row tier) {
    std::vector<std::pair<Int, Int>> weights;
    Int total = 0;
    for (const std::string& pair : Strings::split(tier["books"].toText(), ";")) {
        const std::vector<Int> parts = Strings::splitInts(pair, ",");
        // Skips entries without both a code and a weight, such as an empty one after a closing
        // semicolon.
        if (parts.size() < 2) continue;
        weights.emplace_back(parts[0], parts[1]);
        total += parts[1];
    }
    // Also guarantees that weights is not empty for the code below.
    call.require(total > 0);
    // With "11,30;12,70" the total is 100: a roll of 30 drops to 0 at the first pair and gives 11,
    // while 31 leaves 1, drops below 0 at the second and gives 12. The roll is at most the total,
    // so the loop finds a code by the last pair.
    Int roll = call.random.between(1, total);
    for (const auto& [code, weight] : weights) {
        if ((roll -= weight) <= 0) return code;
    }
    return weights.back().first;
}

Int freeBoardSlot(const Call& call) {
    std::set<Int> taken;
    for (const Value& record : call.player["books"]) {
        if (const Rune rune = Rune::from(record); isOnBoard(rune)) taken.insert(rune.position);
    }
    // Gives the lowest free slot, so with 1, 2 and 4 taken it is 3. The 0 for a full board cannot
    // be mistaken for a slot, as position 0 means not on the board.
    for (Int slot = 1; slot <= boardSlots; ++slot) {
        if (!taken.contains(slot)) return slot;
    }
    return 0;
}

/// One rune of the tier onto the board; the tier then rises by its chance, or falls back to the first.
Int drawAt(Call& call, Int tierNumber) {
    const Row tier = SQL::getBookDraw(tierNumber);
    call.require(bool(tier));
    const Int slot = freeBoardSlot(call);
    call.require(slot != 0, boardFull);
    const Int id = addRune(call, rollRune(call, tier), slot);
    // The rate counts in ten-thousandths: 2500 lets the tier rise on a quarter of the draws.
    const bool rises = call.random.between(1, wholeChance) <= tier["rate"].toInt();
    call.player.set("currentBookDrawType", rises ? tier["nextType"].toInt() : firstTier);
    call.player.add("runeResearchTimes", 1);
    return id;
}

void reportDraws(Call& call, const std::vector<Int>& ids, const Value& tiers) {
    Value drawn = Value::list();
    for (const Int id : ids) drawn.push(call.player["books"][id]);
    call.reply.merge({{"bookList", drawn},
                      {"currentBookDrawType", call.player["currentBookDrawType"]},
                      {"bookDrawTypeList", tiers},
                      {"bookDrawNum", call.player["runeResearchTimes"]}});
}

/// As many as asked while gold and board slots last; refused only when not even one can be drawn.
void draw(Call& call) {
    const Int asked = call["num"].toInt();
    call.require(asked >= 1 && asked <= boardSlots);
    call.require(freeBoardSlot(call) != 0, boardFull);
    std::vector<Int> ids;
    Value tiers = Value::list();
    while (std::ssize(ids) < asked && freeBoardSlot(call) != 0) {
        // Read anew on each pass because drawAt changes it, so the cost can differ from one draw
        // to the next within a request.
        const Int tier = tierOf(call);
        const Int cost = SQL::getBookDraw(tier)["cost"].toInt();
        // If five are asked for and the gold runs out after three, those three are still reported.
        // Only a shortage at the first draw is an error.
        if (call.player["gold"].toInt() < cost) {
            call.require(!ids.empty(), RuneState::LACK_GOLD);
            break;
        }
        spendCurrency(call, ATTR_CODE::GOLD, cost);
        ids.push_back(drawAt(call, tier));
        // Records the tier that was drawn from, not the one that follows, so the list matches ids
        // entry by entry.
        tiers.push(tier);
    }
    reportDraws(call, ids, tiers);
}

void topDraw(Call& call) {
    // At the top tier an ordinary draw already draws from the same row for gold.
    call.require(tierOf(call) != topTier, atTopTier);
    spendCurrency(call, ATTR_CODE::DIAMOND, topDrawPrice);
    reportDraws(call, {drawAt(call, topTier)}, Value::list({topTier}));
}

void create(Call& call) {
    call.player.set("currentBookDrawType", firstTier);
}

const Feature feature{"Runes",
                      {{"Rune_PutOnAll", putOnAll},
                       {"Rune_TakeOff", takeOff},
                       {"Rune_Upgrade", upgrade},
                       {"Rune_Draw", draw},
                       {"Rune_DleverDraw", topDraw},
                       {"Rune_Compose", compose},
                       {"Rune_PlaceBag", placeBag}},
                      {.create = create}};

} // namespace
} // namespace sortie::sandbox
