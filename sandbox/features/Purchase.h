#pragma once

#include "app/controller/StoreController.h"
#include "app/db/Row.h"
#include "sandbox/core/Call.h"

namespace sortie::sandbox {

/// Sells `times` portions of a row of the store table: checks the day's limit for the player's VIP level, takes the
/// price, grants the goods and counts the purchases in `storeBuyTimes`. `limitOthers` is the caller's to check.
/// The event is "buy." followed by the store type.
void sellStoreRow(Call& call, const Row& row, Int times);
/// The same without granting the goods, for a store whose goods take effect at once. Returns the row read.
StoreRow chargeStoreRow(Call& call, const Row& row, Int times);

/// Answers the shop request {code, num} for a store of `STORE_TYPE`. Returns the row that was sold.
Row sellFromStore(Call& call, Int storeType);

} // namespace sortie::sandbox
