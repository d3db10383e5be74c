#include "app/data/Codes.h"
#include "app/view/Store/SuperStore.h"

namespace sortie {
namespace {

/// The cross-server arena's shop, where its coins are spent.
class ArenaWorldWarStore final : public SuperStore {
public:
    ArenaWorldWarStore() : SuperStore(STORE_TYPE::SJZB) {}
};

const ScreenEntry<ArenaWorldWarStore> entry{
    "ArenaWorldWarStore", {.layout = "ArenaWorldWarStore", .bannerCoin = BannerCoin::ArenaWorldWarStore}};

} // namespace
} // namespace sortie
