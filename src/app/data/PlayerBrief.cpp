/*
 * Converts between the server's descriptions of a player and PlayerBrief. Names are URL-decoded on
 * the way in and encoded again on the way out, so the struct holds plain text. toValue() writes
 * unprefixed keys, which from() reads back through its fallback.
 */
#include "app/data/PlayerBrief.h"

#include "app/data/PlayerData.h"
#include "engine/core/Codec.h"

namespace sortie {

PlayerBrief PlayerBrief::from(const Value& record) {
    // The prefixed ranking key is tried first, then the plain one.
    const auto field = [&record](const std::string& key) { return record["player." + key].orElse(record[key]); };
    // A value that is no container is itself the user id.
    const Value id = record.isContainer() ? field("uid").orElse(record["id"]).orElse(record["fid"]) : record;
    return {.uid = id.toText(),
            .name = Codec::urlDecode(field("name").toText()),
            .lv = field("lv").toInt(),
            .vipLv = field("vipLv").toInt(),
            .force = field("force").toInt(),
            .image = field("image").toText(),
            .frame = field("frame").toInt(),
            .isGameMaster = isFlagSet(record["isGameMaster"]),
            .isOnline = isFlagSet(record["isOnline"]),
            .lastLoadTime = record["lastLoadTime"].optInt(),
            .guildName = Codec::urlDecode(field("guildName").toText()),
            .milRank = field("milRank").toInt(),
            .sid = field("sid").toInt()};
}

Value PlayerBrief::toValue() const {
    return {{"uid", uid},
            {"name", Codec::urlEncode(name)},
            {"lv", lv > 0 ? Value(lv) : Value()},
            {"vipLv", vipLv},
            {"force", force},
            {"image", image},
            {"frame", frame},
            {"isGameMaster", isGameMaster},
            {"isOnline", isOnline},
            {"lastLoadTime", lastLoadTime},
            {"guildName", Codec::urlEncode(guildName)},
            {"milRank", milRank},
            {"sid", sid}};
}

bool PlayerBrief::isSelf() const {
    // Two empty ids would compare equal, so a brief without an id is ruled out first.
    return !uid.empty() && uid == PlayerData.uid;
}

} // namespace sortie
