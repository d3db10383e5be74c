#include "app/battle/BattleManager.h"
#include "app/battle/BattleStatistics.h"
#include "app/data/Codes.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Codec.h"

#include <array>

namespace sortie {
namespace {

/// The statistics name a unit in the plain colour that its grade is called by: white, green, blue, purple, yellow or
/// red, and red for a unit without a grade.
Color nameColourOf(const Value& grade) {
    constexpr std::array colours{Colors::white,  Colors::green,  Colors::blue,
                                 Colors::purple, Colors::yellow, Colors::red};
    const Int number = grade.toInt(std::ssize(colours));
    return number >= 1 && number <= std::ssize(colours) ? colours[number - 1] : Colors::none;
}

/// Shows what each unit of a finished battle dealt or, for a tanker, healed. Its parameter is the report.
class BattleOfflineReport final : public Screen {
    void controlRegister() override {
        onTap("btn_close", [this] { btnClose(); });
    }

    void refreshUI() override {
        const battle::Report report = battle::Report::fromValue(_param);
        label("lbl_name1").setText(PlayerText::name(Codec::urlDecode(report.myInfo.name)));
        label("lbl_name2").setText(BattleManager.enemyName(report.enemyInfo.name));
        if (report.won()) {
            image("img_result1").setPicture(Asset::getFontImg("flagwin"));
            image("img_result2").setPicture(Asset::getFontImg("flaglose"));
        }

        _statistics = BattleStatistics::refreshData(report);
        const auto& [player, enemy] = _statistics.tongjiDatas;
        Widget& list = widget("lsv_tongji");
        for (std::size_t row = 0; row < std::max(player.size(), enemy.size()); ++row) {
            Widget& cell = list.addChild(list.instantiate("pnl_tongjicell"));
            updateTongjiCell(cell.widget("pnl_mask1"), player, row);
            updateTongjiCell(cell.widget("pnl_mask2"), enemy, row);
        }
    }

    void updateTongjiCell(Widget& half, const std::vector<BattleStatistics::Entry>& side, std::size_t row) const {
        if (row >= side.size()) return void(half.setVisible(false));
        const BattleStatistics::Entry& unit = side[row];
        half.image("img_type").setPicture(Asset::getTypeBg(unit.type));
        PlaneController::showType(half.label("lbl_type"), unit.planeType);
        half.label("lbl_plane").setText(unit.config["name"].toText());
        half.label("lbl_plane").setTextColor(nameColourOf(unit.config["grade"]));

        // By the class, which a monster takes from its model: its own row has none.
        const bool heals = unit.planeType == PLANE_TYPE::JYJ;
        const Int amount = heals ? unit.heal : unit.harm, highest = _statistics.highestHarm;
        half.label("lbl_harm").setText(amount);
        half.bar("bar_harm").setPicture(heals ? "ui/kit/fill_green.png" : "ui/kit/fill_red.png");
        half.bar("bar_harm").setPercent(highest > 0 ? 100.0 * amount / highest : 0);
    }

    BattleStatistics _statistics;
};

const ScreenEntry<BattleOfflineReport> entry{"BattleOfflineReport",
                                             {.layout = "VsBattleRecord", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
