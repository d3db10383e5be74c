/*
 * Gathers the stage rewards and rank bands once on opening, then shows them in two lists behind
 * two tabs. Each switch of tab fills the chosen list again from the members, so the marks for
 * reached stages and the player's band reflect the progress copied at opening. Both lists draw
 * their goods through one helper.
 */
#include "app/controller/SpyActionController.h"
#include "app/data/SpyActionData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr int placesWithMedal = 3;
// These must stay different, because showGoods recognises a stage cell by its number of places.
constexpr std::size_t stageGoodsShown = 2, rankGoodsShown = 4;

struct StageReward {
    Int stage = 0;
    std::vector<Goods> reward;
};

/// The goods of a list in the item places "img_item1"... of a cell, those without goods hidden.
void showGoods(Widget& cell, const std::vector<Goods>& goods, std::size_t places, bool isReached = false) {
    // Places count from 1 as in the widget names, and goods beyond the last place are not shown.
    for (std::size_t place = 1; place <= places; ++place) {
        const std::string suffix = std::to_string(place);
        Widget& holder = cell.widget("img_item" + suffix);
        const bool has = place <= goods.size();
        holder.setVisible(has);
        if (has) BagController::createItemCellByCode(holder, goods[place - 1]);
        // Only stage cells have a "got" mark on each item; rank cells are never asked for one.
        if (places == stageGoodsShown) cell.widget("img_get" + suffix).setVisible(has && isReached);
    }
}

/// What the spy tower pays: each stage's reward, the stages reached marked, and each rank band's, the player's marked.
class SpyActionReward final : public Screen {
    void controlRegister() override {
        onTap("btn_reward", Sound::baseButton, [this] { showTab(stages); });
        onTap("btn_rankreward", Sound::baseButton, [this] { showTab(ranks); });
    }

    void onEnter() override {
        _curTopStage = SpyActionData.curTopStage;
        _myRank = SpyActionData.myRank;
        _bands = SpyActionController::getRankReward();
        for (Int stage = 1; stage <= SpyActionController::getStageCount(); ++stage) {
            // A stage can have several rows. The first with a reward stands for the whole stage,
            // and a stage without a reward gets no entry.
            for (const Row row : SQL::getSpyActionByMap(stage)) {
                std::vector<Goods> goods = SpyActionController::getReward(row);
                if (goods.empty()) continue;
                _stageRewards.push_back({stage, std::move(goods)});
                break;
            }
        }
        // The stages still to reach come first.
        std::ranges::stable_sort(_stageRewards, {}, [this](const StageReward& entry) {
            // False sorts before true, so unreached stages lead and each group runs upwards. With
            // a top stage of 3 out of 5, the order is 4, 5, 1, 2, 3.
            return std::pair{entry.stage <= _curTopStage, entry.stage};
        });
        // Comes last because showTab fills the list from the members prepared above.
        showTab(stages);
    }

    enum Tab { stages, ranks };

    void showTab(Tab tab) {
        for (const auto& [name, shown] : {std::pair{"btn_reward", tab == stages}, {"btn_rankreward", tab == ranks}}) {
            // The open tab's button is disabled, so tapping it can't fill the same list again.
            button(name).setEnabled(!shown);
            button(name).setTextColor(shown ? Colors::btn_highlight : Colors::btn_normal);
        }
        widget("lsv_towerreward").setVisible(tab == stages);
        widget("lsv_rankreward").setVisible(tab == ranks);
        if (tab == stages) {
            fillList("lsv_towerreward", _stageRewards, [this](Widget& cell, const StageReward& entry) {
                const bool isReached = entry.stage <= _curTopStage;
                cell.label("lbl_reward").setText(L(10002, {entry.stage}));
                cell.widget("img_get").setVisible(isReached);
                showGoods(cell, entry.reward, stageGoodsShown, isReached);
            });
        } else {
            fillList("lsv_rankreward", _bands, [this](Widget& cell, const RankBand& band, int index) {
                const int place = index + 1;
                // The medal follows the band's position in the list, not its rank numbers: the
                // first three bands get a picture, and from the fourth on the range is written
                // out, such as "11~20".
                const bool hasMedal = place <= placesWithMedal;
                cell.image("img_rank").setVisible(hasMedal);
                if (hasMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
                cell.label("fnt_rank")
                    .setText(std::to_string(band.top) + "~" + std::to_string(band.low))
                    .setVisible(!hasMedal);
                // Rank 0 means the player has no place, and then no band is marked.
                cell.widget("img_self").setVisible(_myRank != 0 && band.holds(_myRank));
                showGoods(cell, band.reward, rankGoodsShown);
            });
        }
    }

    Int _curTopStage = 0, _myRank = 0;
    std::vector<StageReward> _stageRewards;
    std::vector<RankBand> _bands;
};

const ScreenEntry<SpyActionReward> entry{"SpyActionReward", {.layout = "Tower_reward", .popup = true}};

} // namespace
} // namespace sortie
