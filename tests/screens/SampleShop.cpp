// The example of docs/shops.md: a shop page with tabs and a second limit.
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/Store/SuperStore.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

/// The normal store, with the VIP gifts as a tab of their own.
class SampleShop final : public SuperStore {
public:
    SampleShop()
        : SuperStore(STORE_TYPE::PTSD, {{StoreState::ITEM_LOCATION_TOOL, 110884},
                                        {StoreState::ITEM_LOCATION_VIP, 110887},
                                        {StoreState::ITEM_LOCATION_WEEK, 111418}}) {}

private:
    std::optional<OtherLimit> getOtherLimit() const override {
        return OtherLimit{[](Int needed, Int left) {
                              return L("VIP {1}, {2} left", {needed, left});
                          },
                          PlayerData.vipLv};
    }

    void initWidget() override {
        onTap("btn_times", [this] { open("BuyTimes", {.data = Purchase{itemList().front()}}); });
    }
};

const ScreenEntry<SampleShop> entry{
    "SampleShop", {.layout = "SampleShop", .banner = true, .footer = false, .background = Background::common}};

const drive::JourneyScreens onlyInJourneys{"SampleShop"};

} // namespace
} // namespace sortie
