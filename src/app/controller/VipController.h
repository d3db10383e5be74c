#pragma once

#include "app/controller/StoreController.h"

/// What the VIP levels grant and sell.
namespace sortie::VipController {

/// One line in a level's list of privileges.
struct Privilege {
    std::string text;
    std::string state = {}; ///< A count, "Unlocked" or nothing.
    bool isNew = false;     ///< Better than at the level before.
    bool hasBadge = false;  ///< New, and more than a higher count.

    bool operator==(const Privilege&) const = default;
};

/// The privileges screen lists every count above 0. The popups list the counts whatever they are, but for one.
enum class Listing { screen, popup };

/// The new ones first.
std::vector<Privilege> getPrivileges(Int level, Listing listing);
/// Words a `crit` cell, "multiple,weight;...". Empty when it holds no multiple but 1.
std::string getCritRate(std::string_view crit);

/// A level sells a gift for diamonds, and after that one for money.
struct Gift {
    StoreRow row;
    bool isSecond = false;
    bool isBought = false;
};
std::optional<Gift> getGift(Int level);

} // namespace sortie::VipController
