/*
 * Joins the server table, the address list in AppData and the roles saved in Config into lists of
 * servers, pages and roles.
 */
#include "app/controller/ServiceArea.h"

#include "app/db/SQL.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie::ServiceArea {
namespace {

constexpr std::size_t pageSize = 10;

const ServerNameSource serverNames{[](Int sid) -> std::optional<std::string> { return serverName(sid); }};

} // namespace

std::vector<Row> getServerInfo() {
    const auto& rows = SQL::getServerName();
    return {rows.begin(), rows.end()};
}

// An unknown sid gives an empty row, which serverName relies on for its fallback: server 12
// without a name becomes "s12".
Row getServerInfo(Int sid) {
    for (const Row& row : SQL::getServerName())
        if (row["sid"].toInt() == sid) return row;
    return {};
}

std::string serverName(Int sid) {
    return getServerInfo(sid)["name"].toText(fmt::format("s{}", sid));
}

Servers listedServers() {
    Servers servers;
    for (const auto& [key, url] : AppData.gameServerList) {
        // The list's keys are converted to numbers, so servers are filed by numeric id.
        const Int id = Value(key).toInt();
        servers[id] = {id, serverName(id), url};
    }
    return servers;
}

std::vector<Page> pagesOf(const Servers& servers) {
    std::vector<Page> pages;
    for (const auto& [id, server] : servers) {
        // Opens a page only when a server needs one: 23 servers give pages of 10, 10 and 3, and
        // none give no page.
        if (pages.empty() || pages.back().size() == pageSize) pages.emplace_back();
        pages.back().push_back(id);
    }
    return pages;
}

std::vector<Role> knownRoles() {
    std::vector<Role> roles;
    for (const auto& [position, role] : Config.USERLIST.entries())
        roles.push_back(
            {role["sid"].toInt(), Codec::urlDecode(role["name"].toText()), role["lv"].toInt(), role["head"].toText()});
    return roles;
}

bool isNewest(Int sid) {
    // Takes the number of servers as the newest id, which holds while ids run from 1 without gaps.
    // Until the address list is filled, the table's rows with a nonzero sid are counted instead.
    if (!AppData.gameServerList.empty()) return sid == std::ssize(AppData.gameServerList);
    return sid == std::ranges::count_if(getServerInfo(), [](const Row& row) { return row["sid"].toInt() != 0; });
}

} // namespace sortie::ServiceArea
