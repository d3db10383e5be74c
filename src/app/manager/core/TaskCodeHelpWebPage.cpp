/*
 * Shows a web page that slides up from below the screen, to be closed by one button or answered by
 * two. Both entry points load the same layout, then make the buttons they need visible and give
 * them their follow-up.
 */
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/scene/Stage.h"
#include "engine/ui/WebView.h"
#include "engine/ui/Widgets.h"

namespace sortie::TaskCodeHelp {
namespace {

// A finger that has travelled further than this is swiping.
constexpr float swipeDistance = 30;
constexpr double slideSeconds = 0.5;

Layout& slideInPage(const std::string& url) {
    Layout& page = stage().scene().addChild(Layout::load("WebPage"), ZOrder::webPage);
    page.listenToTouches({});
    page.get<WebView>("web_page").load(url);
    page.setY(-1.5f * page.height()).run(moveTo(slideSeconds, {}));
    return page;
}

void closeOnTap(Layout& page, std::string_view buttonName, std::function<void()> then = {}) {
    Widget& button = page.widget(buttonName);
    button.setVisible(true);
    const auto swiped = std::make_shared<bool>();
    button.onTouch([&page, then, swiped](TouchPhase phase, const Touch& touch) {
        // A swipe stays a swipe until the next touch begins, even if the finger returns to where
        // it started. Travelling 31 along either axis is enough, 30 is not.
        const Vec2 way = touch.position - touch.start;
        *swiped = phase != TouchPhase::Began && (*swiped || std::max(std::abs(way.x), std::abs(way.y)) > swipeDistance);
        if (phase != TouchPhase::Ended || *swiped) return;
        page.removeFromParent();
        if (then) then();
    });
}

} // namespace

void openProtocolPage(const std::string& url) {
    closeOnTap(slideInPage(url), "btn_page_close");
}

// `onChoice` must hold a function, since the buttons call it without a test.
void checkPrivacy(const std::string& url, std::function<void(bool)> onChoice) {
    Layout& page = slideInPage(url);
    closeOnTap(page, "btn_agree", [onChoice] { onChoice(true); });
    closeOnTap(page, "btn_refuse", [onChoice] { onChoice(false); });
}

} // namespace sortie::TaskCodeHelp
