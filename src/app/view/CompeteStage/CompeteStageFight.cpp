#include "app/data/PlaneData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr std::size_t lineupCells = 6;

/// Another player's lineup, in the order that the server lists it, and a fight button that the opener gives its deed.
/// `_param` holds `fighterPlanes`; `_extparam` the rival's `image`, `name`, `force` and, from another server, `sid`.
class CompeteStageFight final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_fight", Sound::baseButton, [this] { btnFight(); });
    }

    void refreshUI() override {
        const std::string name = PlayerText::name(Codec::urlDecode(_extparam["name"].toText()));
        const bool isAbroad = _extparam["sid"].isPresent();
        Widget& card = widget("pnl_opponent");
        TaskCodeHelp::createRankPlayerCell(card.widget("pnl_head"), {{"image", _extparam["image"]}}, 4);
        card.label("lbl_name").setText(isAbroad ? L(111402, {name, _extparam["sid"].toText()}) : name);
        card.label("lbl_value").setText(_extparam["force"].toText());
        button("btn_fight").setText(L(isAbroad ? 110815 : 17013));
        for (const char* name : {"btn_sweepOnce", "btn_sweepMany"}) widget(name).setVisible(false);
        for (const char* name : {"img_rank", "lbl_rank", "img_isMyself"}) card.widget(name).setVisible(false);

        std::vector<Plane> lineup;
        for (const Value& plane : _param["fighterPlanes"])
            if (lineup.size() < lineupCells) lineup.push_back(Plane::from(plane));
        lineup.resize(lineupCells);
        Plane6Cells::in(widget("pnl_planes")).refreshCells(lineup);
    }

    void btnFight() {
        if (!_callback) return;
        _callback();
        close();
    }
};

const ScreenEntry<CompeteStageFight> entry{"CompeteStageFight", {.layout = "pvp_fight", .popup = true}};

} // namespace
} // namespace sortie
