/*
 * Shows a server race and its prizes, and in a second screen the full ranking. askInfo fetches the
 * standing into _info, and its reply runs showInfo, which rereads the prize rows, starts the clock
 * and draws the list. tick counts down to the end of the race, or of the claim period once the
 * race is over, and asks again when that end has passed. btnCheck hands the standing to
 * ActServerRankCheck, which draws from its parameters and sends no request of its own. The race's
 * subtype decides the captions, panels and figures in both.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/SortController.h"
#include "app/data/FormationData.h"
#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/lib/Sort.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/PlayerCell.h"
#include "app/view/common/RankPlace.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"

namespace sortie {
namespace {

using namespace ActivityController;

// What a race ranks: the `subtype` of its prize rows.
constexpr Int TYPE_6 = 6;   // diamonds spent
constexpr Int TYPE_7 = 7;   // commander level
constexpr Int TYPE_8 = 8;   // recharge
constexpr Int TYPE_9 = 9;   // guild level
constexpr Int TYPE_10 = 10; // power
constexpr Int TYPE_11 = 11; // the strongest plane
constexpr Int TYPE_12 = 12; // arena place

// Panels img_item1 to img_item5 of a prize row; further rewards are not drawn.
constexpr int rewardSlots = 5;
constexpr Int medalPlaces = 3;
// Values of isGot in the player's info: the race still runs, the prize waits, the prize was taken.
constexpr Int notYet = -1, due = 0, claimed = 1;

/// The race's standing as the server last told it.
struct RankInfo {
    // 0 means that the player is not ranked.
    Int myRank = 0;
    // Carries isGot and the player's own figures. claim and formateRankData write to it as well,
    // until the next reply replaces the whole struct.
    Value myInfo;
    Value rankList;
};

/// A server race: the prizes by place, the player's place, the rules and a countdown, and the claim once it is over.
class ActServerRank final : public ActivityPage {
    void initWidget() override { loadLayout("Act_ServerRank"); }

    void initText() override {
        label("lbl_Player").setText(L(110447));
        label("Text_5").setText(L(110448));
        label("lbl_RankName").setText(L(110449));
        label("lbl_rank").setText(L(10008));
    }

    void controlRegister() override {
        onTap("btn_Check", Sound::windowOpen, [this] { btnCheck(); });
    }

    void noticeRegister() override {
        // A recharge can change the standing, which the server holds, so it is asked for again and
        // not just redrawn.
        on(Notice::RECHARGE_SUCCESS, [this] { askInfo(); });
    }

    void onEnter() override {
        // Two nodes of one activity: the race itself, used for rows and requests, and the claim
        // period, from which tick takes the end time.
        _ranking = getCurAct(showId(), "RankAct");
        _rewardLeaf = getCurAct(showId(), "RewardGet");
        readRows();
        // Hidden until the first reply, when showInfo fills them and shows them again.
        for (const char* name : {"img_title", "lbl_rank", "lbl_union", "lbl_timeover"}) widget(name).setVisible(false);
        askInfo();
    }

    // Without this the clock could go on calling tick after the page is left.
    void onExit() override { stopEverySecond(); }

    void askInfo() {
        send("Activity_ActRankGetInfo", {{"actId", _ranking ? Value(*_ranking) : Value()}}, [this](const Value& reply) {
            _info = {reply["myRank"].toInt(), reply["myInfo"], reply["rankList"]};
            showInfo();
        });
    }

    void readRows() {
        _rows.clear();
        for (const auto& [key, row] : getActDetail(_ranking).entries()) _rows.push_back(row);
        // The order matters beyond looks: drawRow takes a row's position as its place when it
        // hands out medals.
        Sort::by(_rows, SortController::actServerRankSortTable);
        // The first row speaks for the whole race. With no rows the subtype is 0, which matches
        // none of the TYPE constants.
        _subType = _rows.empty() ? 0 : _rows.front()["subtype"].toInt();
    }

    void showInfo() {
        readRows();
        showTitle();
        label("lbl_union").setText(getRankRuleDes(_subType));
        for (const char* name : {"img_title", "lbl_rank", "lbl_union", "lbl_timeover"}) widget(name).setVisible(true);
        // A renewed standing may have lost the place that an earlier one showed.
        label("lbl_rank").setText(_info.myRank != 0 ? std::to_string(_info.myRank) : L(10008));
        if (_info.myRank == 0 && _ranking) {
            // The player is not ranked: there is nothing to claim, and the hub's dot goes out.
            ActivityController::markNothingToClaim(*_ranking);
        }
        // The clock has to start before the direct call to tick. If the end has already passed,
        // tick stops the clock, and starting it afterwards would set it running again.
        everySecond([this] { tick(); }); // under the screen's own clock key
        tick();
        fillList("lsv_reward", _rows, [this](Widget& cell, const Value& row, int index) { drawRow(cell, row, index); });
    }

    // A reply without isGot reads as notYet, so the race counts as running.
    Int isGot() const { return _info.myInfo["isGot"].toInt(notYet); }

    void tick() {
        const bool racing = isGot() == notYet;
        const Int end = getActTimePair(racing ? _ranking : _rewardLeaf).endTime;
        const Int restMs = end - PlayerData.KAV_SERVER_TIME;
        // Whole seconds, rounded down and held at 0: 1500 ms left reads 1, and 500 ms reads 0.
        const Int rest = std::max<Int>(restMs / Time::msPerSecond, 0);
        label("lbl_timeover")
            .setText(L(racing ? 111062 : 110115) + " " + ExWord::timeConvert2(static_cast<double>(rest)));
        // The last second reads 0 too; asked then, the server still counts the race as running.
        if (restMs >= 0) return;
        // showInfo starts the clock again when the reply comes. When the race ends, the reply
        // normally brings isGot, and the countdown moves to the claim period with a later end. If
        // it still leads to the same end, tick stops the clock once more, and the remembered end
        // prevents another request; otherwise askInfo, showInfo and tick would call each other in
        // an endless round.
        stopEverySecond();
        // Once for each end: the renewed standing may count to a later end, or to this one again, which has passed.
        if (std::exchange(_askedAtEnd, end) != end) askInfo();
    }

    void drawRow(Widget& cell, const Value& row, int index) {
        // Place is the row's position and serves the medals, while low and top are the ranks the
        // row covers. Rows for 1, 2, 3 and 4 to 10 give three medals and then the text 4-10; past
        // the medals, a row for a single rank prints one number.
        const Int place = index + 1, low = row["low"].toInt(), top = row["top"].toInt();
        const bool hasMedal = place <= medalPlaces;
        cell.image("img_rank").setVisible(hasMedal);
        if (hasMedal) cell.image("img_rank").setPicture(Asset::getRankImg(place));
        cell.label("lbl_range").setVisible(!hasMedal);
        cell.label("lbl_range").setText(low == top ? std::to_string(top) : fmt::format("{}-{}", low, top));
        const std::vector<Goods> rewards = Goods::parseList(row["rewards"]);
        for (int slot = 1; slot <= rewardSlots; ++slot) {
            Widget& holder = cell.widget(fmt::format("img_item{}", slot));
            holder.setVisible(slot <= std::ssize(rewards));
            if (holder.visible()) ItemCell::in(holder).show(rewards[slot - 1]);
        }
        // Rank 7 falls in the row 4-10. The test against 0 keeps a player without a rank out, even
        // if a range were to start at 0.
        const bool isMine = _info.myRank != 0 && low <= _info.myRank && _info.myRank <= top;
        cell.button("btn_get").setVisible(isMine && isGot() == due);
        cell.widget("img_got").setVisible(isMine && isGot() == claimed);
        // The row's rewards are copied into the handler, which outlives this call.
        onTap(cell.button("btn_get"), "propGet", [this, rewards] { claim(rewards); });
    }

    void claim(const std::vector<Goods>& rewards) {
        send("Activity_ActRankGetReward", {{"actId", _ranking ? Value(*_ranking) : Value()}}, [this, rewards] {
            // Set here so that the redraw below, which reads isGot, swaps the button for the
            // claimed mark without asking the server again.
            _info.myInfo.set("isGot", claimed);
            SpecialEffects::showItemGot(rewards);
            fillList("lsv_reward", _rows,
                     [this](Widget& cell, const Value& row, int index) { drawRow(cell, row, index); });
        });
    }

    void btnCheck() {
        // Has to come before the popup opens, as the parameters carry myInfo with the figures
        // written here.
        formateRankData();
        open("ActServerRankCheck", {.param = {{"myRank", _info.myRank},
                                              {"rankList", _info.rankList},
                                              {"subType", _subType},
                                              {"myInfo", _info.myInfo}}});
    }

    /// The figures that the device knows better than the last reply: the player's power, and the strongest plane.
    void formateRankData() {
        if (_subType == TYPE_10) _info.myInfo.set("totalAttack", PlayerData.force);
        if (_subType != TYPE_11) return;
        // Points into the formation data and is read before this method returns, so it is not kept
        // past a change of formation.
        const Plane* best = nullptr;
        for (const FormationCell& cell : FormationData.planesOn.main) {
            // Empty cells are skipped, and the strict comparison keeps the first of two planes
            // with equal force.
            if (cell && (!best || cell.onlineData().force > best->force)) best = &cell.onlineData();
        }
        // With no plane in the formation, the figures of the last reply stand.
        if (!best) return;
        // showOwnLine tries value before the other fields, so this force is the one shown, and
        // planeCode gives it the plane's name.
        _info.myInfo.merge({{"value", best->force},
                            {"planeCode", best->code},
                            {"planeLv", best->lv},
                            {"name", SQL::getPlane(best->code)["name"]}});
    }

    ActId _ranking, _rewardLeaf;
    std::vector<Value> _rows;
    Int _subType = 0;
    RankInfo _info;
    Int _askedAtEnd = 0; ///< The end at which the standing was last asked for again.
};

/// The whole ranking of a server race, over the player's own line. A touch on a commander opens their card.
class ActServerRankCheck final : public Screen {
    void initText() override {
        label("Text_5").setText(L(110432));
        label("lbl_rank_des").setText(L(15024));
        label("lbl_plane_des").setText(L(110450));
    }

    void controlRegister() override {
        onTap("btn_close", Sound::windowOpen, [this] { btnClose(); });
    }

    void onEnter() override {
        // Read first, because the captions, the own line and the entries below depend on it.
        _subType = _param["subType"].toInt();
        _rankName = getRankName(_subType);
        label("lbl_charts").setText(L(110116, {_rankName}));
        // The arena race ranks by place, which its title says already.
        label("lbl_rankname").setText(_rankName).setVisible(_subType != TYPE_12);
        label("lbl_player").setText(L(_subType == TYPE_9 ? 13218 : 101527));
        // Power and plane lines caption their own figures.
        label("lbl_value").setText(_rankName).setVisible(_subType != TYPE_10 && _subType != TYPE_11);
        showOwnLine();
        // Kept as a list so that a touched index leads back to its entry; the server's order is
        // taken as the ranking, with place = index + 1.
        for (const Value& entry : _param["rankList"]) _rankList.push_back(entry);
        fillList("list", _rankList,
                 [this](Widget& cell, const Value& entry, int index) { drawEntry(cell, entry, index + 1); });
        get<RecyclingView>("list").onCellTouched([this](Widget&, int index) { touchEntry(index); });
    }

    void showOwnLine() {
        Widget& own = widget("pnl_my_info");
        const Int myRank = _param["myRank"].toInt();
        const Value& myInfo = _param["myInfo"];
        own.label("lbl_rank").setText(myRank == 0 ? L(10008) : std::to_string(myRank));
        const bool isPlane = _subType == TYPE_11;
        // Two cases have no figure to show: the arena without a place, and the guild race without
        // a guild. In other races an unranked player still sees the figure.
        const bool hidesValue = (_subType == TYPE_12 && myRank == 0) || (_subType == TYPE_9 && UnionData.guildId == 0);
        own.label("lbl_plane_des").setVisible(isPlane && !hidesValue);
        own.label("lbl_plane").setVisible(isPlane && !hidesValue);
        own.label("lbl_force_des").setVisible(!hidesValue);
        own.label("lbl_force").setVisible(!hidesValue);
        if (hidesValue) return;
        if (isPlane) own.label("lbl_plane").setText(planeName(myInfo["planeCode"]));
        own.label("lbl_force_des").setText(_rankName + ":");
        // Races name their figure differently, so the first field present is used. In the power
        // race, a myInfo without value shows the totalAttack that formateRankData has set.
        for (const char* field : {"value", "totalAttack", "planeAttack", "tid", "guildLv"}) {
            if (!myInfo.has(field)) continue;
            own.label("lbl_force").setText(myInfo[field].toText());
            break;
        }
    }

    // An absent code is not looked up, and both it and an unknown plane give an empty name.
    static std::string planeName(const Value& code) {
        const Row plane = code.isAbsent() ? Row{} : SQL::getPlane(code);
        return plane ? plane["name"].toText() : std::string();
    }

    /// What a line shows of each kind of race: its panel, and the routine that fills it.
    struct LineKind {
        Int subType;
        std::string_view panel;
        // A plain function pointer, so the fill routines are static and work from the cell and the
        // entry alone.
        void (*fill)(Widget& cell, const Value& entry, const Value& value);
    };

    void drawEntry(Widget& cell, const Value& entry, Int place) {
        // Two panels serve two races each: pnl_Charge for 6 and 8, pnl_Force for 10 and 12. Their
        // fill routines must therefore set whatever differs between the two.
        static constexpr LineKind kinds[] = {
            {TYPE_6, "pnl_Charge", refreshConsume},     {TYPE_7, "pnl_LV", refreshPlayerLv},
            {TYPE_8, "pnl_Charge", refreshCharge},      {TYPE_9, "pnl_UnionRank", refreshUnion},
            {TYPE_10, "pnl_Force", refreshPlayerForce}, {TYPE_11, "pnl_Plane", refreshPlaneForce},
            {TYPE_12, "pnl_Force", refreshArena}};
        const bool isSelf = entry["uid"].toText() == PlayerData.uid;
        cell.widget("img_myself").setVisible(isSelf);
        showRankPlace(cell, place, "img_rank", "lbl_rankNum");
        // Guild and plane lines carry their names in their own panels, so the commander's head and
        // name are hidden there.
        const bool showsPlayer = _subType != TYPE_9 && _subType != TYPE_11;
        cell.widget("pnl_head").setVisible(showsPlayer);
        cell.label("lbl_name").setVisible(showsPlayer);
        if (showsPlayer) {
            cell.label("lbl_name").setText(PlayerText::name(Codec::urlDecode(entry["name"].toText())));
            const Value head{{"lv", entry["lv"]},
                             {"vipLv", entry["vipLv"]},
                             {"image", entry["image"]},
                             {"milRank", entry["milRank"]},
                             {"frame", entry["frame"]}};
            TaskCodeHelp::createRankPlayerCell(cell.widget("pnl_head"), head, place, isSelf);
        }
        // Stays null for a subtype outside the table; then the five panels are hidden and nothing
        // is filled.
        const LineKind* shown = nullptr;
        for (const LineKind& kind : kinds) {
            if (kind.subType == _subType) shown = &kind;
        }
        for (const char* panel : {"pnl_LV", "pnl_Charge", "pnl_Force", "pnl_UnionRank", "pnl_Plane"})
            cell.widget(panel).setVisible(shown && shown->panel == panel);
        // Has to follow the loop over the panels, as refreshArena hides pnl_Force, which that loop
        // has just shown. An entry without value passes none, and the routines that use either
        // then take the figure from their own field.
        if (shown) shown->fill(cell, entry, entry.has("value") ? entry["value"] : Value::none());
    }

    // Returns a reference to one of its arguments, so the result should be used within the same
    // expression, as the callers do.
    static const Value& either(const Value& value, const Value& otherwise) {
        return value.isAbsent() ? otherwise : value;
    }

    static void refreshConsume(Widget& cell, const Value&, const Value& value) {
        cell.label("lbl_charge").setText(value.toText());
        // Diamonds spent show the icon and recharge hides it; as both share pnl_Charge, each
        // routine sets it explicitly.
        cell.image("img_diom").setVisible(true);
    }

    static void refreshCharge(Widget& cell, const Value&, const Value& value) {
        cell.label("lbl_charge").setText(value.toText());
        cell.image("img_diom").setVisible(false);
    }

    static void refreshPlayerLv(Widget& cell, const Value&, const Value& value) {
        cell.label("lbl_lv").setText(value.toText());
    }

    static void refreshPlayerForce(Widget& cell, const Value& entry, const Value& value) {
        // Looked up through its panel, because pnl_Plane has a label of the same name.
        cell.widget("pnl_Force").label("lbl_force").setText(either(value, entry["totalAttack"]).toText());
        cell.label("BitmapFontLabel_1").setText(L(110451));
    }

    // The arena's lines show the commander alone.
    static void refreshArena(Widget& cell, const Value&, const Value&) { cell.widget("pnl_Force").setVisible(false); }

    static void refreshUnion(Widget& cell, const Value& entry, const Value& value) {
        cell.label("lbl_guildLV").setText(either(value, entry["guildLv"]).toText());
        cell.label("lbl_unionname").setText(PlayerText::name(Codec::urlDecode(entry["name"].toText())));
        // A badge without a match hides the image. Otherwise the file is path/picture.png, so path
        // a and picture b give a/b.png.
        const Row badge = SQL::getGuildIconByPicture(entry["image"].toText());
        cell.image("img_union").setVisible(static_cast<bool>(badge));
        if (badge)
            cell.image("img_union").setPicture(badge["path"].toText() + "/" + badge["picture"].toText() + ".png");
    }

    static void refreshPlaneForce(Widget& cell, const Value& entry, const Value& value) {
        // Labels are taken from this panel and not from the cell, as lbl_force also exists in
        // pnl_Force.
        Widget& panel = cell.widget("pnl_Plane");
        PlaneCell::in(panel.widget("pnl_planeIcon"), PlaneCell::TYPE_1).show(entry["planeCode"].toInt());
        panel.label("lbl_planeName").setText(planeName(entry["planeCode"]));
        panel.label("lbl_owner").setText(PlayerText::name(Codec::urlDecode(entry["name"].toText())));
        panel.label("lbl_planeLV").setText(entry["planeLv"].toText());
        panel.label("lbl_force").setText(either(value, entry["planeAttack"]).toText());
    }

    // Guilds and planes have no card.
    void touchEntry(int index) {
        if (_subType == TYPE_9 || _subType == TYPE_11) return;
        // Guards the lookup below against an index outside the list, such as one from a touch on
        // an empty list.
        if (index < 0 || index >= std::ssize(_rankList)) return;
        Music::playEffect(Sound::windowOpen);
        PlayerController::openPlayerCard(_rankList[index]["uid"]);
    }

    Int _subType = 0;
    // The race's name, used in the title and the column captions, and followed by a colon on the
    // player's own line.
    std::string _rankName;
    std::vector<Value> _rankList;
};

const ScreenEntry<ActServerRank> page{"ActServerRank", {}};
const ScreenEntry<ActServerRankCheck> check{"ActServerRankCheck", {.layout = "Act_ServerRank1", .popup = true}};

} // namespace
} // namespace sortie
