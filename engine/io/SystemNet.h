#pragma once

#include "engine/io/Net.h"

namespace sortie {

/// The real network: HTTP through libcurl, with certificates checked, and plain TCP.
std::shared_ptr<NetBackend> makeSystemNet();

} // namespace sortie
