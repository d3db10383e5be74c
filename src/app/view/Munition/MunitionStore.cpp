/*
 * Sets up the shared store screen for one store type and adds a refresh on one more notice.
 */
#include "app/data/Codes.h"
#include "app/view/Store/SuperStore.h"

namespace sortie {
namespace {

/// The supply-coin shop of the shop hub.
class MunitionStore final : public SuperStore {
public:
    MunitionStore() : SuperStore(STORE_TYPE::JXSD) {}

private:
    void noticeRegister() override {
        // The override replaces the base's registration, so its notices must be registered here
        // explicitly.
        SuperStore::noticeRegister();
        refreshOn({Notice::DROPGUIDE_REFRESH});
    }
};

const ScreenEntry<MunitionStore> entry{"MunitionStore",
                                       {.layout = "Materiel_shop", .bannerCoin = BannerCoin::MunitionStore}};

} // namespace
} // namespace sortie
