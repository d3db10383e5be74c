#pragma once

#include "app/data/BagData.h"
#include "app/db/Row.h"

/// What a draw costs and with which tickets it can be paid. A draw is of 1 or of 10.
namespace sortie::DrawTerms {

inline constexpr Int one = 1, ten = 10;
/// The `totalWeight` at which the bar of the red-plane activity is full.
inline constexpr Int fullWeight = 10000;

/// The price in the pool's cost item. A ticket for that count and then a discount (percents by count) each round up.
Int price(const Row& pool, Int count, const Row& ticket, const Value& discount);

/// The first activity of that server class that is running.
std::optional<Int> runningAct(std::string_view serverClass);

/// Shuffles the results of a ten-draw, always alike for the same server time.
void shuffle(std::vector<Int>& codes, Int serverTime);

/// What a pool can yield, best first: rows of planes, tactics or UAV fragments.
Rows yieldOf(Int pool, bool withRedPlanes);

/// The player's tickets for one pool, and the one that is selected.
class Tickets {
public:
    /// Reads the bag again. A selected ticket that is gone passes the selection to its nearest kin.
    void refresh(Int pool);
    /// Those for one or for ten draws, in the order in which they are listed.
    const std::vector<BagItem>& list(Int count) const { return count == one ? _forOne : _forTen; }

    /// Selects a ticket, or deselects the selected one.
    void toggle(const BagItem& ticket);
    void deselect() { _selected = {}; }
    /// The bag id, or 0.
    Int curTicketId() const { return _selected.id; }
    /// The row of the ticket table, if one is selected.
    Row curTicketRecord() const;
    /// No ticket is selected, or one for that count.
    bool allows(Int count) const;

private:
    BagItem successorOf(const BagItem& previous) const;

    std::vector<BagItem> _forOne, _forTen;
    BagItem _selected;
};

} // namespace sortie::DrawTerms
