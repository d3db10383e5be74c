#pragma once

#include "engine/core/Value.h"

/// Asks the order server, on a stepped schedule, whether an order has been paid, and has a paid one delivered.
namespace sortie::Pay {

/// Starts the poll afresh: for an order {`vorlixOid`, `pid`}, or without one for the last order again.
void run(const Value& order = {});
void stopScheduler();

} // namespace sortie::Pay
