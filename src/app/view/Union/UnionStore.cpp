#include "app/data/Codes.h"
#include "app/data/UnionData.h"
#include "app/view/Store/SuperStore.h"

namespace sortie {
namespace {

/// The guild shop, for guild coins. Some goods wait for the guild to reach a level.
class UnionStore final : public SuperStore {
public:
    UnionStore() : SuperStore(STORE_TYPE::JTSD) {}

private:
    void noticeRegister() override {
        SuperStore::noticeRegister();
        // A boss fight brings coins, a new guild level frees goods: the cells change colour, the rows stay.
        on(Notice::UNION_GUILDCOIN_DROP, [this] { refreshUI(); });
        on(Notice::UNION_UPGRADE_SUCCESS, [this] { refreshUI(); });
    }

    std::optional<OtherLimit> getOtherLimit() const override {
        return OtherLimit{[](Int level, Int) { return L(12075, {level}); }, UnionData.unionLv};
    }
};

const ScreenEntry<UnionStore> entry{"UnionStore", {.layout = "StorePage", .bannerCoin = BannerCoin::UnionStore}};

} // namespace
} // namespace sortie
