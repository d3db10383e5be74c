#include "app/data/Codes.h"
#include "app/data/SpyActionData.h"
#include "app/view/Store/SuperStore.h"

namespace sortie {
namespace {

/// The spy shop, for spy coins. Some goods wait for a stage reached this week or the last.
class SpyActionStore final : public SuperStore {
public:
    SpyActionStore() : SuperStore(STORE_TYPE::DZSD) {}

private:
    void noticeRegister() override {
        SuperStore::noticeRegister();
        on(Notice::DROPGUIDE_REFRESH, [this] { refresh(); });
    }

    void refreshUI() override {
        SuperStore::refreshUI();
        const bool isThisWeek = SpyActionData.hisTopStage == SpyActionData.curTopStage;
        label("lbl_historytop").setText(L(10002, {SpyActionData.hisTopStage}) + " " + L(isThisWeek ? 110208 : 110209));
    }

    std::optional<OtherLimit> getOtherLimit() const override {
        return OtherLimit{[](Int stage, Int) { return L(110172, {stage}); }, SpyActionData.hisTopStage};
    }

    /// A good whose stage has been reached shows its daily count like any other.
    void setLimitLbls(StoreCell& cell, const StoreRow& row) override {
        if (getOtherLimit()->blocks(row))
            StoreSales::setOtherLimitLbls(cell, row, *getOtherLimit());
        else
            StoreSales::setTimesLimitLbls(cell, row);
    }
};

const ScreenEntry<SpyActionStore> entry{"SpyActionStore",
                                        {.layout = "Tower_store", .bannerCoin = BannerCoin::SpyActionStore}};

} // namespace
} // namespace sortie
