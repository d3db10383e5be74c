/*
 * Shows one science's present and next level and runs its upgrade or speed-up. The state in _param
 * steers everything: which cost, tip and button are shown and which request is sent. After a
 * request the sciences are fetched again, the new state is written back to _param and the popup
 * enters anew, which restarts or drops the one-second clock. The guild's points are remembered
 * with each draw, so a refresh that finds them changed knows that the records need fetching too.
 */
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Screen.h"
#include "app/view/Union/UnionScienceViews.h"
#include "engine/core/Time.h"

#include <map>
#include <optional>

namespace sortie {
namespace {

using namespace UnionScienceViews;
constexpr std::string_view upgradeClockKey = "UnionScienceUpgradeTimer";

// Trailing colons and spaces are cut because refreshUI adds its own colon: "Hit: " becomes "Hit".
// An unknown attribute gives an empty caption.
std::string attrCaption(Int attrType) {
    static const std::map<Int, Int> captions{{1, 110302},  {2, 1006},    {3, 1007},   {4, 1008},
                                             {5, 1009},    {6, 110303},  {7, 110304}, {9, 110305},
                                             {10, 110306}, {14, 100443}, {15, 100445}};
    const auto caption = captions.find(attrType);
    if (caption == captions.end()) return {};
    // Some captions end in a colon of their own.
    std::string text = L(caption->second);
    while (!text.empty() && (text.back() == ' ' || text.back() == ':')) text.pop_back();
    return text;
}

/// One science: its level and bonus now and next, and the upgrade or the speed-up of a running one. `_param` is
/// {scienceId, type}, the node's state; the server checks posts and points.
class UnionScienceUpgrade final : public Screen {
    void controlRegister() override {
        onTap("btn_Upgrade", [this] { btnUpgrade(); });
    }

    // Also called by showAsItStands to start over. The refresh must come first, since it sets
    // _type, which decides whether the clock is needed. Each tick only redraws and leaves _param
    // and the points alone.
    void onEnter() override {
        refresh();
        if (_type == upgrading) everySecond(upgradeClockKey, [this] { refreshUI(); });
    }

    void refreshData() override {
        _scienceId = _param["scienceId"].toInt();
        _type = static_cast<NodeState>(_param["type"].toInt());
        _curScience = SQL::getGuildScience(_scienceId);
        // A refresh beneath, as after the check of an upgrade whose reply was lost, may bring other points than those
        // drawn: the sciences are fetched again and the node is shown as it now stands.
        if (_drawnPoints && *_drawnPoints != UnionData.guildSciencePoint)
            send("Union_ScienceGetInfo", Value::map(), [this] { showAsItStands(stateOf(recordOf(_scienceId))); });
        // Set right after sending, so further refreshes with the same points do not fetch again.
        // On the first pass the optional is empty and nothing is sent.
        _drawnPoints = UnionData.guildSciencePoint;
    }

    void refreshUI() override {
        const Int lv = recordOf(_scienceId).lv;
        const Int attrType = _curScience["attrType"].toInt();
        image("img_science").setPicture(Asset::getItemIcon(_curScience["image"]));
        label("lbl_name").setText(_curScience["name"].toText());
        label("lbl_oldlv").setText(L(110310, {lv}));
        // At the top level this would read 11, but the atTop state hides the label below.
        label("lbl_newlv").setText(lv + 1);
        label("lbl_attr")
            .setText(fmt::format("{}：+{}", attrCaption(attrType), valueText(attrType, valueAt(_curScience, lv))));
        label("lbl_newattr").setText(lv < TOP_LEVEL ? valueText(attrType, valueAt(_curScience, lv + 1)) : "");
        showCost(lv);
        const bool canAct = _type == ready || _type == upgrading;
        label("lbl_tip").setVisible(!canAct);
        button("btn_Upgrade").setText(L(_type == upgrading ? 110312 : 119003)).setVisible(canAct);
        const bool showsNext = _type != atTop;
        for (const auto name : {"lbl_newlv", "lbl_newattr", "Image_18", "Image_18_0"})
            widget(name).setVisible(showsNext);
        if (_type == atTop) label("lbl_tip").setText(L(110071));
        if (_type == closed) label("lbl_tip").setText(closedTip());
    }

    void showCost(Int lv) {
        const bool hasCost = _type == ready || _type == upgrading;
        widget("pnl_cost").setVisible(hasCost);
        widget("img_item1").setVisible(_type == ready);
        widget("img_item2").setVisible(_type == upgrading);
        label("lbl_time").setVisible(_type == upgrading);
        // The cost column is that of the level to be reached: at level 3 it is cost4.
        if (_type == ready) label("lbl_cost").setText(_curScience[fmt::format("cost{}", lv + 1)].toInt());
        if (_type != upgrading) return;
        const Int left = msLeft(recordOf(_scienceId));
        // Rounded up to whole minutes: 61 seconds left cost 2, exactly 60 cost 1, and 0 cost
        // nothing.
        label("lbl_cost").setText((left + Time::msPerMinute - 1) / Time::msPerMinute);
        label("lbl_time").setText(L(110311, {ExWord::timeConvert2(left / 1000.0)}));
    }

    /// A science without a prerequisite waits only for the research level.
    std::string closedTip() const {
        const Int needed = _curScience["researchLv"].toInt();
        const Row before = SQL::getGuildScience(_curScience["preCode"]);
        // The research level is named first, even if a prerequisite exists. Once that level is
        // reached, the tip names the prerequisite and the level it must have.
        if (UnionData.UnionGetInfoTbl.researchLv < needed || !before) return L(110308, {L(110269), needed});
        return L(110308, {before["name"].toText(), _curScience["preLv"]});
    }

    void btnUpgrade() {
        const Value content{{"scienceId", _scienceId}, {"type", Int(_type)}};
        if (_type == ready)
            send("Union_ScienceUpgrade", content, [this] { afterwards(L(110369)); });
        else if (_type == upgrading)
            send("Union_ScienceSpeedUp", content, [this] { afterwards(L(101326)); });
    }

    void afterwards(const std::string& toast) {
        // Copied because a refresh during the fetch may change _type, while the next state depends
        // on what was asked: an upgrade leads to upgrading, a speed-up to ready.
        const NodeState sent = _type;
        send("Union_ScienceGetInfo", Value::map(), [this, sent, toast] {
            // Taken over before the redraw; otherwise the points just spent would look like an
            // outside change and cause a second fetch.
            _drawnPoints = UnionData.guildSciencePoint;
            showAsItStands(sent == ready ? upgrading : ready);
            Message::show(toast);
        });
    }

    void showAsItStands(NodeState state) {
        Global::UIPushNotice(Notice::UNION_SCIENCE_UPGRADE);
        // A speed-up that completes level 10 arrives here as ready and has to become atTop, or the
        // popup would look for the cost of level 11.
        if (state == ready && recordOf(_scienceId).lv >= TOP_LEVEL) state = atTop;
        _param.set("type", Int(state));
        // The old clock goes before onEnter, which starts one again only for a running upgrade.
        stopEverySecond(upgradeClockKey);
        onEnter();
    }

    Row _curScience;
    Int _scienceId = 0;
    NodeState _type = closed;
    std::optional<Int> _drawnPoints;
};

const ScreenEntry<UnionScienceUpgrade> entry{"UnionScienceUpgrade", {.layout = "Union_ScienceUpgrade", .popup = true}};

} // namespace
} // namespace sortie
