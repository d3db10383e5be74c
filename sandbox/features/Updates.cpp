// The hot-update server. It offers what lies in `updates/` beside the state file; see docs/deploying.md.

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "sandbox/core/Server.h"

namespace sortie::sandbox {
namespace {

constexpr std::string_view packagesPath = "/packages/";

std::optional<std::string> readOffered(const std::string& name) {
    return Files::isSafeName(name) ? Files::readPath(Files::writableFolder() + "updates/" + name) : std::nullopt;
}

WebReply check(Server& server, const WebRequest& request) {
    const double installed = Strings::toDouble(Strings::split(request.query, "=").back()).value_or(0);
    Value newer = Value::list();
    for (const Value& version : Json::decode(readOffered("versions.json").value_or("")))
        if (version["ver"].toDouble() > installed) newer.push(version);
    if (newer.empty()) return WebReply::json({{"errno", 0}});
    return WebReply::json({{"errno", 1},
                           {"versions", newer},
                           {"apkServer", fmt::format("127.0.0.1:{}", server.options().port)},
                           {"apkPath", "packages"}});
}

WebReply package(Server&, const WebRequest& request) {
    auto bytes = readOffered(request.path.substr(packagesPath.size()));
    if (!bytes) return {.status = 404, .body = "No such package.", .contentType = "text/plain"};
    return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

const Endpoint endpoints[] = {{"/update/", check}, {std::string(packagesPath), package}};

} // namespace
} // namespace sortie::sandbox
