/*
 * Pages through the tutorial's skill screens by arrows or by scrolling. Page numbers here start at
 * 1 while the page view counts from 0, so turnTo subtracts one and the settle handler adds one.
 * Closing calls GuideManager::count before the popup goes.
 */
#include "app/battleX/Battle.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"

#include <algorithm>

namespace sortie {
namespace {

/// The tutorial's pages on player skills, over the battle. `type` is the number of pages; it opens on the last.
class GuideSkill final : public Screen {
    static constexpr Int writtenPages = 2;

    void controlRegister() override {
        onTap("btn_L", Sound::windowOpen, [this] { turnTo(_curPage - 1); });
        onTap("btn_R", Sound::windowOpen, [this] { turnTo(_curPage + 1); });
        pages().onPageSettled([this](int index) { refreshPageInfo(index + 1); });
    }

    void onEnter() override {
        setGlobalOrder(ZOrder::globalTop).setCameraMask(Battle::CAMERA_FLAG | CameraFlag::Default);
        // A type of 5 gives 2 and a type of 0 gives 1. This must be set before refreshPageInfo,
        // which compares the page against it.
        _maxPage = static_cast<int>(std::clamp<Int>(_param["type"].toInt(), 1, writtenPages));
        if (_maxPage == 1) widget("pnl_skillinfo2").removeFromParent();
        pages().setBounce(_maxPage > 1);
        pages().scrollToPage(_maxPage - 1, false);
        refreshPageInfo(_maxPage);
    }

    void btnClose() override {
        GuideManager::count();
        close();
    }

    void turnTo(int page) {
        pages().scrollToPage(page - 1);
        refreshPageInfo(page);
    }

    void refreshPageInfo(int page) {
        _curPage = page;
        // Hiding the arrow at either end keeps turnTo within 1 to _maxPage.
        widget("btn_L").setVisible(page > 1);
        widget("btn_R").setVisible(page < _maxPage);
    }

    PageView& pages() { return get<PageView>("lsv_1"); }

    int _curPage = 1, _maxPage = 1;
};

const ScreenEntry<GuideSkill> entry{"GuideSkill", {.layout = "VS_skillguide", .popup = true}};

} // namespace
} // namespace sortie
