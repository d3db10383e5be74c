#include "app/data/PlayerData.h"
#include "app/db/Table.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/view/Athletics/AthleticsModes.h"

#include <algorithm>

namespace sortie::Athletics {
namespace {

constexpr RedPoint::Placement dotPlace{.dx = -14, .dy = -14};
/// A card grows no taller than its banner picture, 280 high inside the card's padding of 6 on each side.
constexpr float TALLEST_CARD = 292;

bool needsAttention(Tab tab) {
    return std::ranges::any_of(getModes(tab), [](const Mode& mode) { return mode.checkHint(); });
}

bool isTaughtInCurrentStep(const Mode& mode) {
    return std::ranges::any_of(GuideManager::getGuideDb(), [&](Row row) {
        return row["step"] == PlayerData.guideId && row["widgetUI"] == mode.guideName;
    });
}

/// The hub of all competitive modes and challenges. `_param` is the tab to show, "pvp" or "pve".
class Hub final : public Screen {
    void initWidget() override {
        table().setCellLengths([this, shortest = table().cellSize().height](int) { return cardLength(shortest); });
    }

    void controlRegister() override {
        onTap("btn_pvp", Sound::tabSwitch, [this] { btnTab(Tab::pvp); });
        onTap("btn_pve", Sound::tabSwitch, [this] { btnTab(Tab::pve); });
    }

    void noticeRegister() override {
        refreshOn({Notice::UPDATE_HOMECITY_INFO, Notice::COMPETESTAGE_COLSE, Notice::MUNITION_FIGHT_SUCCESS});
        refreshOnChange(phaseOfDay);
    }

    void onEnter() override {
        showTab(_param == "pve" ? Tab::pve : Tab::pvp);
        if (GuideManager::getNextDialogName() == "ResourcePoint") pointAt(GuideManager::getUIName());
    }

    void reEnter() override { onEnter(); }

    void btnTab(Tab tab) {
        showTab(tab);
        if (tab == Tab::pve) pointAt(GuideManager::getNextUIName());
        GuideManager::count(true);
    }

    void showTab(Tab tab) {
        if (std::exchange(_tab, tab) != tab) list().scrollToStart();
        refresh();
    }

    void refreshData() override { _modes = getModes(_tab); }

    void refreshUI() override {
        markLitTab({"btn_pvp", "btn_pve"}, static_cast<int>(_tab));
        fillList("list", _modes, [this](Widget& cell, const Mode& mode) {
            showMode(cell, mode);
        }).setDragEnabled(!GuideManager::isGuideStart());
        checkTabHints();
    }

    void showMode(Widget& cell, const Mode& mode) {
        Image& icon = cell.image("img_icon");
        icon.setPicture(mode.icon);
        onTap(icon, Sound::windowOpen, mode.handler);
        cell.label("lbl_name").setText(L(mode.title));
        cell.label("lbl_des").setText(L(mode.description));
        cell.label("lbl_status").setText(mode.status).setVisible(!mode.status.empty());
        cell.widget("pnl_hours").setVisible(mode.hours.has_value());
        if (mode.hours)
            cell.label("lbl_hours")
                .setText(
                    L(110418, {fmt::format("{:02}", mode.hours->opensAt), fmt::format("{:02}", mode.hours->closesAt)}));
        cell.widget("img_double").setVisible(mode.hasDoubleGain);

        const bool isLocked = PlayerData.lv < mode.unlockLv;
        cell.widget("img_shade").setVisible(isLocked);
        cell.widget("pnl_lock").setVisible(isLocked);
        cell.label("lbl_lock").setText(L(11001, {mode.unlockLv}));
        RedPoint::hint(cell, mode.checkHint(), dotPlace);
    }

    void checkUIHint() override {
        // Coming back from a mode, its counts have changed as well as its dot.
        refresh();
    }

    void checkTabHints() {
        RedPoint::hint(widget("btn_pvp"), needsAttention(Tab::pvp), dotPlace);
        RedPoint::hint(widget("btn_pve"), needsAttention(Tab::pve), dotPlace);
    }

    /// Cells are reused as the list scrolls, so only the row that the lesson needs is kept in view and registered.
    void addGuide() override {
        addStepUI("Btn_challenge", "btn_pve");
        if (!GuideManager::isGuideStart()) return;
        if (const auto taught = std::ranges::find_if(_modes, isTaughtInCurrentStep); taught != _modes.end())
            pointAt(taught->guideName);
        pointAt(GuideManager::getUIName());
    }

    /// Scrolls to the row of that tutorial name, if the tab has one, and lets the tutorial find it.
    void pointAt(std::string_view guideName) {
        const auto mode = std::ranges::find(_modes, guideName, &Mode::guideName);
        if (mode == _modes.end()) return;
        const int index = static_cast<int>(mode - _modes.begin());
        list().scrollToCell(index);
        if (Widget* cell = list().cellAt(index)) addStepUI(guideName, cell->widget("img_icon"));
    }

    RecyclingView& list() { return get<RecyclingView>("list"); }
    RecyclingTable& table() { return get<RecyclingTable>("list"); }

    /// A tab of few modes shares a tall screen among its cards rather than leaving a band below them that looks like
    /// a missing row; a tab of many scrolls through cards of the template's height.
    float cardLength(float shortest) {
        const float gap = table().content().arrangement().gap.y;
        const auto cards = static_cast<float>(std::max<std::size_t>(_modes.size(), 1));
        return std::clamp((table().height() - gap * (cards - 1)) / cards, shortest, TALLEST_CARD);
    }

    Tab _tab = Tab::pvp;
    std::vector<Mode> _modes;
};

const ScreenEntry<Hub> entry{
    "Athletics",
    {.layout = "rob_1", .keepAlive = true, .banner = true, .footer = true, .background = Background::common}};

} // namespace
} // namespace sortie::Athletics
