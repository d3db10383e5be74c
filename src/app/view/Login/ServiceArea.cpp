/*
 * Lists the game servers by page or by the account's roles and sends the chosen one out as a
 * SELECT_SERVER_OK notice, which the login screen listens for. _currentPage decides the view: with
 * a value the servers of that page show, without one the roles do. It must therefore be set before
 * showView, which switches the widgets and redraws the page buttons from it. The line that draws a
 * server's name and state is shared with the login screen.
 */
#include "app/controller/ServiceArea.h"

#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/view/Login/ServerLine.h"

#include <algorithm>
#include <ranges>

namespace sortie {

// The line must contain lbl_server, lbl_state and img_state. The colour goes to the state word
// only; callers that want the name coloured do so themselves, as showServer does.
void showServerLine(Widget& line, Int sid, const std::string& text) {
    const bool isNew = ServiceArea::isNewest(sid);
    const Color color = isNew ? Colors::var_green : Colors::var_red;
    line.label("lbl_server").setText(text);
    line.label("lbl_state").setText(L(isNew ? 110078 : 110079)).setTextColor(color);
    line.image("img_state").setPicture(Asset::getServerStateImg(isNew ? 2 : 1));
}

namespace {

using namespace ServiceArea;

void onCellTap(Widget& cell, std::function<void()> handler) {
    Global::addTouch(cell, {.onTap = std::move(handler), .sound = std::string(Sound::baseButton)});
}

/// Lets the player choose a game server, from pages of ten or from the account's roles.
class ServiceAreaScreen final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", [this] { choose(currentSid()); });
        onTap("btn_roles", [this] { showRoles(); });
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    // An account with roles starts on the role list with its current server above it, and any
    // other starts on the page that holds the current server.
    void onEnter() override {
        widget("pnl_last").setVisible(!_roles.empty());
        // Without roles the tab would lead nowhere.
        widget("btn_roles").setVisible(!_roles.empty());
        if (_roles.empty()) return showPageOfCurrentServer();
        showServer(widget("pnl_last"), currentSid(), L(100105, {currentSid(), _param["name"]}));
        showRoles();
    }

    void showPageOfCurrentServer() {
        // Without servers there is no page to show, and so no caption either.
        if (_pages.empty()) return showView();
        const auto holdsIt = [this](const Page& page) { return std::ranges::count(page, currentSid()) > 0; };
        const int pageCount = static_cast<int>(_pages.size());
        // Pages count from 1, so a find at index 3 gives page 4. If no page holds the server, the
        // search ends one past the last, and min brings 13 back to 12 when there are 12 pages.
        const int page = std::min<int>(std::ranges::find_if(_pages, holdsIt) - _pages.begin() + 1, pageCount);
        showPage(page);

        // The newest pages are in view as it is; an older one is brought to the middle of the list.
        constexpr int newestPages = 3, placeFromBottom = 4;
        // Of 12 pages, 10 to 12 return here. Page 9 scrolls by 5 of the 12 rows, which is -500 for
        // a content height of 1200, and page 3 stays at 0 through max. The height is read after
        // showPage, which has filled the list.
        if (page > pageCount - newestPages) return;
        auto& list = get<RecyclingView>("list_pages");
        list.setContentOffset({0, -std::max(page - placeFromBottom, 0) * list.contentSize().height / pageCount});
    }

    void showPage(int page) {
        _currentPage = page;
        showView();
        label("lbl_page").setText(L(110077) + rangeOf(page));
        const auto fill = [this](Widget& cell, Int sid) {
            // at throws for an unknown id, so the pages may hold only ids that are in _servers.
            showServer(cell, sid, L(31001, {sid, _servers.at(sid).name}));
            onCellTap(cell, [this, sid] { choose(sid); });
        };
        fillList("list_servers", std::views::reverse(_pages[page - 1]), fill).scrollToStart();
    }

    void showRoles() {
        if (_roles.empty()) return;
        _currentPage.reset();
        showView();
        fillList("list_roles", _roles, [this](Widget& cell, const Role& role) {
            // A role may sit on a server that is not listed. Its row then shows the id with an
            // empty name, and a tap on it does nothing, because choose finds no server.
            const auto server = _servers.find(role.id);
            cell.image("img_head").setPicture(Asset::getRoleHead(role.head));
            cell.label("lbl_server").setText(L(31001, {role.id, server == _servers.end() ? "" : server->second.name}));
            cell.label("lbl_name").setText(PlayerText::name(role.name));
            onCellTap(cell, [this, sid = role.id] { choose(sid); });
        });
    }

    void showView() {
        const bool onPage = _currentPage.has_value();
        widget("pnl_page").setVisible(onPage);
        widget("list_servers").setVisible(onPage);
        widget("list_roles").setVisible(!onPage);
        button("btn_roles").setEnabled(onPage);
        fillPages();
    }

    void fillPages() {
        const int pageCount = static_cast<int>(_pages.size());
        get<RecyclingView>("list_pages").setItems(pageCount, [this, pageCount](Widget& cell, int index) {
            // The buttons run from the last page down: of 5 pages, index 0 is page 5 and index 4
            // is page 1.
            const int page = pageCount - index;
            // While the roles show, _currentPage is empty and differs from every number, so all
            // page buttons can be pressed.
            cell.button("btn_page").setText(rangeOf(page)).setEnabled(page != _currentPage);
            onTap(cell.button("btn_page"), [this, page] { showPage(page); });
        });
    }

    /// Here the name takes the colour of the server's state too.
    static void showServer(Widget& line, Int sid, const std::string& text) {
        showServerLine(line, sid, text);
        line.label("lbl_server").setTextColor(isNewest(sid) ? Colors::var_green : Colors::var_red);
    }

    // An id that is not listed leaves the screen open and sends nothing. The notice goes out
    // before the screen closes.
    void choose(Int sid) {
        const auto server = _servers.find(sid);
        if (server == _servers.end()) return;
        Global::UIPushNotice(Notice::SELECT_SERVER_OK,
                             {{"sid", sid}, {"name", server->second.name}, {"url", server->second.url}});
        close();
    }

    Int currentSid() const { return _param["sid"].toInt(); }
    // Needs a page from 1 to the page count that is not empty. A page holding 11 to 20 puts 11 and
    // 20 into the text.
    std::string rangeOf(int page) const { return L(110076, {_pages[page - 1].front(), _pages[page - 1].back()}); }

    // Members are initialised in the order they are declared, so _servers has to stay above
    // _pages, which is built from it.
    const Servers _servers = listedServers();
    const std::vector<Page> _pages = pagesOf(_servers);
    const std::vector<Role> _roles = knownRoles();
    /// Counts from 1; none while the roles show.
    std::optional<int> _currentPage;
};

const ScreenEntry<ServiceAreaScreen> entry{"ServiceArea", {.layout = "ServiceArea1", .popup = true}};

} // namespace
} // namespace sortie
