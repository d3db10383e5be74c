#include "app/view/Activity/ActivityParent.h"

#include "app/controller/ActivityController.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/manager/core/DialogsData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Activity/ActivityPage.h"
#include "engine/ui/PicturesAhead.h"

#include <algorithm>
#include <map>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr Int titles[] = {110025, 110026, 110989, 110990};
/// The festival exchange's tab checks its dots at most once in this long, for each user.
constexpr Int exchangeDotPeriodMs = 86'400'000;
constexpr RedPoint::Placement tabDot{.dx = -15, .dy = -15, .scale = 1.5f};
constexpr std::string_view arrowName = "ArrowAnimation";
constexpr float quarterTurn = 90;

/// The tabs of one classification, from the show records alone, over the page of the chosen tab. A page is the screen
/// registered under the tab's `clientClass`, embedded with the show id as its `_param`.
class ActivityHub final : public Screen {
public:
    void btnGo(std::string_view alias) {
        const ActShow* target = getActShow(getActIdByAlias(alias));
        if (!target) return;
        // An event that is in no list of tabs has no place to go to, and the hub stays as it is.
        std::vector<Int> tabs = getTabs(target->classification);
        const auto found = std::ranges::find(tabs, target->id);
        if (found == tabs.end()) return;
        _curIndex = static_cast<int>(found - tabs.begin());
        _classification = target->classification;
        _acts = std::move(tabs);
        // The strip takes the other list where it stands: neither scrolled nor retitled.
        fillStrip();
        refreshCurAct();
        refreshArrows();
    }

private:
    void controlRegister() override {
        strip().onScroll([this] { refreshArrows(); });
    }

    // The tree is replaced after midnight and on every refresh: the tabs are read again, and the page is made afresh
    // when its show is gone.
    void noticeRegister() override {
        on(Notice::UPDATE_ACTIVITY, [this] { rebuild(); });
    }

    void onEnter() override {
        _classification = _param.toInt();
        _acts = getTabs(_classification);
        const std::string alias = _extparam.toText();
        if (!alias.empty()) {
            const auto aliased = std::ranges::find_if(_acts, [&](Int id) { return getActShow(id)->alias == alias; });
            if (aliased != _acts.end())
                _curIndex = static_cast<int>(aliased - _acts.begin());
            else
                Log::debug("no tab of the activity hub has the alias {}", alias);
        }
        const bool titled = _classification >= 1 && _classification <= static_cast<Int>(std::size(titles));
        label("lbl_title").setText(titled ? L(titles[_classification - 1]) : std::string());
        playArrow("img_arrowL", -quarterTurn);
        playArrow("img_arrowR", quarterTurn);
        fillStrip();
        strip().scrollToCell(_curIndex);
        refreshCurAct();
        refreshArrows();
    }

    void checkUIHint() override {
        // The midnight re-check tells only a hub on top; one that was covered then catches up when it is back.
        if (getTabs(_classification) != _acts)
            rebuild();
        else
            strip().forEachCell([this](Widget& cell, int index) { showDots(cell, index); });
        refreshArrows();
        if (_page) _page->checkUIHint();
    }

    void rebuild() {
        const std::optional<Int> shown = currentShow();
        _acts = getTabs(_classification);
        const auto kept = shown ? std::ranges::find(_acts, *shown) : _acts.end();
        const bool isKept = kept != _acts.end();
        // The choice moves with its tab before the cells are drawn, so that the highlight and the taps follow it.
        _curIndex = isKept ? static_cast<int>(kept - _acts.begin()) : 0;
        fillStrip();
        if (!isKept) refreshCurAct();
        refreshArrows();
    }

    void fillStrip() {
        _curIndex = std::clamp(_curIndex, 0, std::max(static_cast<int>(_acts.size()) - 1, 0));
        // The count is asked at every reload, so that no reload can draw the cells of a list that has been replaced.
        strip().setSource([this] { return static_cast<int>(_acts.size()); },
                          [this](Widget& cell, int index) { drawTab(cell, index); });
        widget("lbl_empty").setVisible(_acts.empty());
    }

    void drawTab(Widget& cell, int index) {
        const ActShow* tab = getActShow(_acts[index]);
        cell.setVisible(tab != nullptr);
        if (!tab) return;
        const bool isCurrent = index == _curIndex;
        cell.image("img_icon").setPicture("ui/Act/" + tab->icon + ".png");
        cell.label("lbl_name").setText(tab->name).setColor(isCurrent ? Colors::btn_highlight : Colors::btn_normal);
        cell.widget("img_choose").setVisible(isCurrent);
        cell.button("btn_tab").setBright(!isCurrent);
        onTap(cell.button("btn_tab"), Sound::tabSwitch, [this, index] { btnTab(index); });
        showDots(cell, index);
    }

    void showDots(Widget& cell, int index) {
        const ActShow* tab = getActShow(_acts[index]);
        if (!tab) return;
        Widget& icon = cell.widget("img_icon");
        Dots dots;
        if (tab->clientClass != "ActFestivalExchange") {
            dots = {isRedHint(tab->id), isRewardHint(tab->id)};
        } else if (PlayerData.KAV_SERVER_TIME - Record::getLastRedpointTime() > exchangeDotPeriodMs) {
            Record::setLastRedpointTime(PlayerData.KAV_SERVER_TIME);
            dots = _exchangeDots[tab->id] = {isRedHint(tab->id), isRewardHint(tab->id)};
        } else if (const auto held = _exchangeDots.find(tab->id); held != _exchangeDots.end()) {
            // Until the day is up a dot lights no more, though it stays while the hub is open and there is still
            // something to do.
            dots = {held->second.red && isRedHint(tab->id), held->second.reward && isRewardHint(tab->id)};
            held->second = dots;
        }
        const bool reward = RedPoint::reward(icon, dots.reward, tabDot);
        RedPoint::hint(icon, !reward && dots.red, tabDot);
    }

    void btnTab(int index) {
        if (index == _curIndex) return;
        const int previous = std::exchange(_curIndex, index);
        refreshCurAct();
        strip().reloadCell(previous);
        strip().reloadCell(index);
    }

    void refreshCurAct() {
        if (_page) _page->dispose();
        _page = nullptr;
        const std::optional<Int> id = currentShow();
        const ActShow* tab = getActShow(id);
        if (!tab) return;
        ActivityController::seenShow(tab->id);
        // A kind of page that this client does not know shows nothing, and says so in the log.
        if (!ScreenRegistry::isKnown(tab->clientClass))
            return Log::info("no page draws activities of the kind {}", tab->clientClass);
        _page = embedPage("pnl_container", tab->clientClass, {.param = tab->id});
        const Background background = DialogsData::traits(tab->clientClass).background;
        if (background != Background::none) setCommonBg(background);
        decodeNearbyPages();
    }

    /// The pages of the other tabs are a tap away, and a page's large picture takes longer to decode than a frame:
    /// those of the tabs nearest to the chosen one decode now, within the budget, so that the page picked next opens at
    /// once.
    void decodeNearbyPages() {
        _pagesAhead.clear();
        const int count = static_cast<int>(_acts.size());
        for (int step = 1; step < count; ++step)
            for (const int index : {_curIndex + step, _curIndex - step}) {
                const ActShow* tab = index >= 0 && index < count ? getActShow(_acts[index]) : nullptr;
                if (!tab || !ScreenRegistry::isKnown(tab->clientClass)) continue;
                const std::string_view layout = shownLayout(tab, DialogsData::traits(tab->clientClass).layout);
                if (!layout.empty()) _pagesAhead.addLayout(layout);
            }
    }

    /// The shared arrow, which points up and bobs, turned to point along the strip and bob that way.
    void playArrow(std::string_view panel, float degrees) {
        TaskCodeHelp::playArrorwAnimation(widget(panel), true, std::string(arrowName));
        if (Node* arrow = widget(panel).child(arrowName))
            arrow->setRotation(degrees).setScale(widget(panel).size().width / arrow->size().width);
    }

    /// An arrow carries the dots of the tabs that are mostly out of view on its side.
    void refreshArrows() {
        const int count = static_cast<int>(_acts.size());
        const auto hidden = TaskCodeHelp::showStripArrows(strip(), count, widget("img_arrowL"), widget("img_arrowR"));
        markArrow(widget("img_arrowL"), 0, hidden.before);
        markArrow(widget("img_arrowR"), hidden.after, count);
    }

    void markArrow(Widget& arrow, int from, int to) {
        const auto tabs = std::ranges::subrange(_acts.begin() + from, _acts.begin() + to);
        // As on a tab, a badge takes the dot's place. Both stand above the narrow arrow, which they would hide.
        constexpr RedPoint::Placement aboveArrow{.dx = 4, .dy = 34, .scale = 0.8F};
        RedPoint::hint(arrow, std::ranges::any_of(tabs, [](Int id) { return isRedHint(id); }), aboveArrow);
        RedPoint::reward(arrow, std::ranges::any_of(tabs, [](Int id) { return isRewardHint(id); }), aboveArrow);
    }

    std::optional<Int> currentShow() const {
        if (_curIndex < 0 || _curIndex >= static_cast<int>(_acts.size())) return std::nullopt;
        return _acts[_curIndex];
    }

    RecyclingView& strip() { return get<RecyclingView>("lsv_tabs"); }

    struct Dots {
        bool red = false, reward = false;
    };

    Int _classification = 0;
    int _curIndex = 0;
    /// The festival exchange's dots as they were last shown.
    std::map<Int, Dots> _exchangeDots;
    std::vector<Int> _acts;
    Handle<Screen> _page;
    PicturesAhead _pagesAhead;
};

const ScreenEntry<ActivityHub> entry{
    "ActivityParent",
    {.layout = "ActivityParent", .banner = true, .footer = false, .background = Background::activity}};

} // namespace

namespace ActivityParent {

void btnGo(std::string_view alias) {
    if (auto* hub = Dialogs::find<ActivityHub>("ActivityParent")) hub->btnGo(alias);
}

} // namespace ActivityParent
} // namespace sortie
