#pragma once

#include "app/data/Goods.h"
#include "sandbox/core/Call.h"

#include <functional>

// Giving and taking goods of any type. All of it changes only the player record: the reply's common fields follow
// from that by themselves. A `Value` of goods is a text "code,type,count;..." or a list of records.
namespace sortie::sandbox {

/// Refusals that many features share; the tips table words them.
constexpr Int notEnoughItems = -2007;
constexpr Int itemExpired = -2084;
constexpr Int noAttemptsLeft = -2026;
constexpr Int noPurchasesLeft = -2036;
constexpr Int atHighestLevel = -2021;
constexpr Int levelTooLow = -2004;
constexpr Int vipTooLow = -2005;
constexpr Int alreadyClaimed = -2030;
constexpr Int conditionNotMet = -2072;

Int owned(const Call& call, Int code, Int type);

/// Gives goods and lists them in the reply's `addItems`, which the client shows.
void grant(Call& call, const Goods& goods);
void grant(Call& call, const std::vector<Goods>& list, Int times = 1);
void grant(Call& call, const Value& goods, Int times = 1);
/// Gives goods without showing them.
void give(Call& call, const Goods& goods);

/// Takes goods, or refuses with the code that makes the client offer a cure. Spending a currency is an event named
/// after its field: "spend.diamond".
void spend(Call& call, const Goods& goods);
void spend(Call& call, const Value& goods, Int times = 1);
void spendCurrency(Call& call, Int code, Int amount);
/// For a price that the client subtracts itself: the reply leaves the new total out.
void spendUnreported(Call& call, const Goods& goods);
/// Whether that is the only change to the item in this request, given the amounts before and after.
bool isUnreported(const Call& call, Int code, Int before, Int after);

/// One of a drop group's goods, by weight; nothing from an empty group.
std::optional<Goods> rollGroup(Call& call, Int groupId);
/// As many different entries of a drop group as asked for, each by weight among those not yet taken; fewer when the
/// group has fewer.
std::vector<Goods> rollGroupApart(Call& call, Int groupId, std::size_t count);
/// Rolls "rounds|group,count,weight;...": each round picks one entry by weight and takes `count` rolls of its group.
std::vector<Goods> rollDrops(Call& call, const Value& dropSpec);

/// Registers how goods of some item types are held. The codes of `PLANE_TYPE` and `EQUIP_TYPE` arrive as PLANE and
/// EQUIP.
struct GoodsKind {
    struct Operations {
        std::function<Int(const Value& player, const Goods&)> owned;
        std::function<void(Call&, const Goods&)> give;
        /// Only called when enough is owned. Left out for what is never a price.
        std::function<void(Call&, const Goods&)> take;
    };
    GoodsKind(std::initializer_list<Int> types, const Operations& operations);
};

} // namespace sortie::sandbox
