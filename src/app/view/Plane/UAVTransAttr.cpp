/*
 * Builds the popup that shows what a plane gains from its attached UAVs. A refresh walks the
 * plane's uavHelper entries once, collecting a row per UAV found and adding its shares to running
 * sums, then fills the sums, the note, the list and the panel height from the result. showShares
 * writes both the sums and the rows, so both layouts need the same numbered share labels.
 */
#include "app/controller/UavRules.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

void showShares(Widget& holder, const UavRules::Shares& shares) {
    for (std::size_t index = 0; index < shares.size(); ++index) {
        // The last share is a percentage and goes through text 110068; those before it are printed
        // as plain numbers.
        const bool isPercentage = index + 1 == shares.size();
        holder.label(fmt::format("lbl_share{}", index + 1))
            .setText(isPercentage ? L(110068, {shares[index]}) : std::to_string(shares[index]));
    }
}

/// Lists what each UAV of a plane hands to it, and the sums. `_param` is the plane's id.
class UAVTransAttr final : public Screen {
    /// The popup grows with the escorts up to as many as fit on the shortest screen; a fourth scrolls.
    static constexpr std::size_t mostLinesShown = 3;

    struct Link {
        Int place;
        Plane uav;
        UavRules::Shares attrs;
    };

    // The height from the layout stands for one line. It must be read before refreshUI first sets
    // a height, or the grown panel would be multiplied again.
    void initWidget() override { _lineHeight = widget("pnl_links").height(); }

    void refreshUI() override {
        static const std::map<Int, Int> noteOfClass{{101, 111280}, {102, 111281}, {104, 111282}, {103, 111283}};
        const Plane& carrier = PlaneData.find(_param.toInt());
        std::vector<Link> linkList;
        UavRules::Shares allAttrs{};
        for (const auto& [place, id] : carrier.uavHelper) {
            const Plane& uav = PlaneData.find(id);
            // An entry whose plane is not found gets no row and adds nothing to the sums.
            if (!uav) continue;
            linkList.push_back({place, uav, UavRules::sharesOf(uav, carrier.subtype)});
            for (std::size_t index = 0; index < allAttrs.size(); ++index)
                allAttrs[index] += linkList.back().attrs[index];
        }
        showShares(widget("pnl_sums"), allAttrs);
        if (noteOfClass.contains(carrier.subtype)) label("lbl_note").setText(L(noteOfClass.at(carrier.subtype)));
        label("lbl_empty").setVisible(linkList.empty());
        fillList("list", linkList, [](Widget& cell, const Link& link) { reloadLinkCell(cell, link); });
        // With no UAVs the panel still keeps one line: 0 rows give 1, 2 give 2 and 5 give 3.
        const std::size_t lines = std::clamp<std::size_t>(linkList.size(), 1, mostLinesShown);
        widget("pnl_links").setHeight(_lineHeight * static_cast<float>(lines));
    }

    static void reloadLinkCell(Widget& cell, const Link& link) {
        const Row row = SQL::getUAV(link.uav.code);
        cell.label("lbl_place").setText(fmt::format("{} {}", L(111271), link.place));
        ItemCell::in(cell.widget("pnl_icon")).show({link.uav.code, link.uav.type}, {.tappable = false});
        cell.label("lbl_name").setText(row["name"].toText()).setTextColor(Colors::ofGrade(row["grade"].toInt()));
        cell.label("lbl_lv").setText(L(110310, {link.uav.lv}));
        cell.label("lbl_reform").setText(L(7107, {link.uav.reformLv}));
        showShares(cell, link.attrs);
    }

    float _lineHeight = 0;
};

const ScreenEntry<UAVTransAttr> entry{"UAVTransAttr", {.layout = "Plnae_UAVfetter", .popup = true}};

} // namespace
} // namespace sortie
