#pragma once

#include "app/data/BagData.h"

#include <vector>

namespace sortie {

/// The `type` of a gift-bag row. A bag of any other type simply gives its contents.
namespace GIFT_TYPE {
inline constexpr Int REVEALED = 2; // its planes are presented one by one
inline constexpr Int CHOOSE_PLANE_GOODS = 3;
inline constexpr Int VOUCHER = 4; // spent on a payment, never opened
inline constexpr Int CHOOSE_EQUIPMENT = 5;
inline constexpr Int CHOOSE_PLANE = 6; // by nation
inline constexpr Int CHOOSE_ITEM = 7;
} // namespace GIFT_TYPE

/// A line of the bag screen: a copy of an entry, and what the tables say of it.
struct BagRow : BagItem {
    Row record;
    Int lv = 0; ///< Of a part.
    /// A voucher.
    bool isDjq = false;

    bool isFragment() const;
    /// The fragments that make one plane or UAV.
    Int needNum() const;
    bool canCompose() const;
    /// It can be composed, or is a gift worth opening that the player may open.
    bool isReady() const;
    Value toValue() const;
};

namespace BagController {

/// The lines of the tab of an item type, in display order.
std::vector<BagRow> getTabRows(Int tabType);
/// Drops those of the listed tools whose time is up, and says whether there were any. The server does so by itself.
bool removeExpired(const std::vector<BagRow>& rows);
/// The oil, energy and sea packs wait until they are needed, so they never ask to be opened.
bool isKeptInReserve(Int giftCode);

} // namespace BagController
} // namespace sortie
