/*
 * Lets the player feed bag runes to a fitted rune and see the resulting level beforehand.
 * RuneTrain owns the pager and embeds a RuneStrengthen panel for the rune in view whenever the
 * page turns. The panel keeps the ids of the runes picked as food; taps and the
 * RUNE_CHOOSE_SUCCESS notice change that set, and refreshUI() redraws the preview and the marks
 * from it. Composing sends the picked ids, and the reply clears them and reloads the rune and the
 * bag.
 */
#include "app/controller/EquipController.h"
#include "app/controller/RuneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Plane/RunePager.h"
#include "app/view/Plane/RuneTexts.h"
#include "app/view/common/RuneCell.h"

#include <set>

namespace sortie {
namespace {

/// One request feeds at most this many runes, and one more.
constexpr std::size_t mostFedAtOnce = 500;
// Names the blink action so that showRuneInfo() can stop the earlier one before it starts another.
constexpr int blinkTag = 10000;

/// Strengthens one fitted rune by feeding it runes from the bag, with a preview of the level that they give.
class RuneStrengthen final : public Component {
public:
    explicit RuneStrengthen(Int runeId) : Component("PlaneRune_1"), _curRuneId(runeId) {}

private:
    void controlRegister() override {
        onTap("btn_rune_compose", Sound::windowOpen, [this] { btnCompose(); });
        onTap("btn_rune_choose", Sound::windowClose, [this] { btnChoose(); });
        get<RecyclingView>("scv_rune").onCellTouched([this](Widget&, int index) { btnClickItem(index); });
    }

    void noticeRegister() override {
        on(Notice::RUNE_CHOOSE_SUCCESS, [this](const Value& chosen) {
            // The chosen ids replace the selection made so far and are not added to it.
            _runeEatData.clear();
            for (const Value& id : chosen) _runeEatData.insert(id.toInt());
            refreshUI();
        });
    }

    void onEnter() override {
        _runeEatData.clear();
        refresh();
    }

    void refreshData() override {
        // The record is copied, and the earlier copy stays if the rune can no longer be found.
        if (const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(_curRuneId)) _runeItemData = *rune;
        _runeData = RuneController::getBagRunes();
    }

    void refreshUI() override {
        showRuneInfo();
        fillList("scv_rune", _runeData, [this](Widget& cell, const RuneEntry& rune) {
            RuneCell::in(cell.widget("pnl_icon"))
                .show(rune.localdata, rune.onlinedata.lv)
                .setSelected(_runeEatData.contains(rune.onlinedata.id));
        });
    }

    /// What the selection would lead to.
    void showRuneInfo() {
        const Rune& rune = _runeItemData.onlinedata;
        const Int grade = _runeItemData.grade();
        // All experience put into the rune so far: a level total of 300 and 20 towards the next
        // level make 320. With 100 added, the label shows 420.
        const Int worth = RuneController::getTotalExp(grade, rune.lv) + rune.exp;
        const Int added = RuneController::getExpAfterEatRune_1({_runeEatData.begin(), _runeEatData.end()});
        const bool isSelecting = !_runeEatData.empty();
        const RuneController::RuneLevel reached = isSelecting ? RuneController::getLvAfterEatRune(grade, worth, added)
                                                              : RuneController::RuneLevel{rune.lv, rune.exp};
        // The row after the level reached, not after the present one, so the bar and the rate
        // describe the state after feeding. There is no such row at the top level, and the bar is
        // then full.
        const Row next = SQL::getBookUpgrade(grade, reached.lv + 1);
        const Color color = isSelecting && reached.lv > rune.lv ? Colors::var_green : Colors::white;

        label("lbl_lv").setText(reached.lv).setTextColor(color);
        label("lbl_attr").setText(RuneTexts::attribute(rune.code, reached.lv)).setTextColor(color);
        label("lbl_exp").setText(std::to_string(worth + added) + L(14021)).setTextColor(color);
        // 50 of 200 gives 0.25 and a bar at 25. The lower bound of 1 guards against a division by
        // zero.
        const double share = next ? double(reached.exp) / double(std::max<Int>(1, next["exp"].toInt())) : 1;
        get<ProgressBar>("img_exp").setPercent(100 * share);
        label("lbl_exp_rate")
            .setText(next ? fmt::format("{}/{}", reached.exp, next["exp"].toInt()) : std::string(RuneState::maxExp));

        auto& gained = get<ProgressBar>("img_exp_add");
        gained.setVisible(isSelecting);
        // A blink that is still running may have left the bar half faded, so it is stopped and the
        // opacity restored before the early return and before a new blink.
        gained.stopAction(blinkTag);
        gained.setOpacity(255);
        if (!isSelecting) return;
        gained.setPercent(100 * share);
        TaskCodeHelp::setBlink(gained, 0, blinkTag, true);
    }

    void btnClickItem(int index) {
        if (index < 0 || index >= std::ssize(_runeData)) return;
        Music::playEffect(Sound::baseButton);
        const RuneEntry& rune = _runeData[index];
        const Int id = rune.onlinedata.id;
        // erase() returns 1 for a rune that was selected, so a second tap takes it out again
        // without a question.
        if (_runeEatData.erase(id)) return refreshUI();
        if (rune.grade() <= _runeItemData.grade()) return select(id);
        // Feeding a rune of a higher grade than the one being strengthened needs consent. The id
        // is captured by value because the bag list may be reloaded while the dialog is open.
        confirm(L(14017), L(14003), [this, id] { select(id); });
    }

    void select(Int id) {
        _runeEatData.insert(id);
        refreshUI();
    }

    void btnCompose() {
        if (_runeEatData.empty()) return void(Message::show(L(14029)));
        Value useBooksId = Value::list();
        std::vector<Int> sent;
        for (const Int id : _runeEatData) {
            useBooksId.push(id);
            sent.push_back(id);
            if (sent.size() > mostFedAtOnce) break;
        }
        send("Rune_Upgrade", {{"bookId", _curRuneId}, {"useBooksId", useBooksId}}, [this, sent] {
            // Just the ids that went out leave the selection, and not before the reply; picks held
            // back by the cap stay marked for the next request.
            for (const Int id : sent) _runeEatData.erase(id);
            refresh();
            TaskCodeHelp::playAniAfterReaserach(*this, TaskCodeHelp::Stamp::Eat);
        });
    }

    void btnChoose() {
        if (_runeData.empty()) return void(Message::show(L(14029)));
        Value runes = Value::list();
        // The chooser gets the id and grade of every bag rune, whether or not it is selected now.
        for (const RuneEntry& rune : _runeData) runes.push({{"id", rune.onlinedata.id}, {"grade", rune.grade()}});
        open("RuneChoose", {.param = runes});
    }

    const Int _curRuneId;
    RuneEntry _runeItemData;
    RuneEntries _runeData;
    // Ids of the bag runes picked as food. The set drops duplicates and is walked in ascending
    // order when a request is built.
    std::set<Int> _runeEatData;
};

/// Pages over the runes fitted on a plane, with the strengthen panel of the one in view. Opened with
/// {planeId, runeId}.
class RuneTrain final : public Screen {
    void controlRegister() override {
        ui_binding("btnStrength", [this](Widget&, const std::string&) { refreshRuneInfo(); });
    }

    void onEnter() override {
        _pager.attach(*this, _param["planeId"].toInt(), _param["runeId"].toInt(), [this] { refreshRuneInfo(); });
        if (_pager.empty()) return close();
        markTab({"btn_upgrade"}, 0);
        refreshRuneInfo();
    }

    void refreshRuneInfo() {
        const RuneEntry* rune = RuneController::getRuneRecordFromDataModel(_pager.runeId());
        if (!rune) return;
        label("lbl_rune")
            .setText(rune->localdata["name"].toText())
            .setTextColor(EquipController::getEquipMaterialColor(rune->grade()));
        // _curRuneId is const, so another rune means another panel, which begins with an empty
        // selection.
        embed<RuneStrengthen>("pnl_train", rune->onlinedata.id);
    }

    RunePager _pager;
};

// The name under which RuneInfo opens this screen from btnUpgrade().
const ScreenEntry<RuneTrain> entry{
    "RuneTrain",
    {.layout = "PlaneRune_4", .banner = true, .footer = false, .background = Background::common, .chatButton = false}};

} // namespace
} // namespace sortie
