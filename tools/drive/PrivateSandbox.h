#pragma once

#include "sandbox/core/InProcessNet.h"

namespace sortie::drive {

/// The sandbox of the running journey.
sandbox::InProcessNet& privateSandbox();
/// The role that the client is playing. Fails the journey when there is none.
sandbox::Account& playedAccount();

} // namespace sortie::drive
