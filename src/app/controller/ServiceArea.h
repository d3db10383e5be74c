#pragma once

#include "app/db/Row.h"

#include <map>
#include <string>
#include <vector>

/// What the login screens know of the game servers: their names, their pages and the account's roles on them.
namespace sortie::ServiceArea {

/// A game server of the list: its id, its name and where it is.
struct Server {
    Int id = 0;
    std::string name;
    std::string url;
};
using Servers = std::map<Int, Server>;
/// Up to ten server ids, ascending.
using Page = std::vector<Int>;

/// A role that the account has, under the id of its server.
struct Role {
    Int id = 0;
    std::string name;
    Int lv = 0;
    std::string head;
};

/// The rows of the server-name table, or the one whose `sid` is given.
std::vector<Row> getServerInfo();
Row getServerInfo(Int sid);
/// A server that the table does not know goes by its number.
std::string serverName(Int sid);

/// The servers of the latest server list.
Servers listedServers();
std::vector<Page> pagesOf(const Servers& servers);
std::vector<Role> knownRoles();
/// Ids run from 1 without gaps, so the newest is the count. Without a server list, the server-name table is counted.
bool isNewest(Int sid);

} // namespace sortie::ServiceArea
