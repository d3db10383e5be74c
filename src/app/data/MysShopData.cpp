/*
 * Holds the mystery shop's state, registers it and reads single offers, whose values must follow
 * the order of the fields.
 */
#include "app/data/MysShopData.h"

#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

MysShopState MysShopData;

MysShopOffer MysShopOffer::from(const Value& record) {
    return {record["code"].toInt(), record["type"].toInt(), record["num"].toInt(), isFlagSet(record["isBought"]),
            isFlagSet(record["isOnPF"])};
}

namespace {
const StateEntry entry{"MysShopData", MysShopData};
} // namespace

} // namespace sortie
