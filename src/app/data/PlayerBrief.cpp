#include "app/data/PlayerBrief.h"

#include "app/data/PlayerData.h"
#include "engine/core/Codec.h"

namespace sortie {

PlayerBrief PlayerBrief::from(const Value& record) {
    const Value id = record.isContainer() ? record["uid"].orElse(record["id"]).orElse(record["fid"]) : record;
    return {.uid = id.toText(),
            .name = Codec::urlDecode(record["name"].toText()),
            .lv = record["lv"].toInt(),
            .vipLv = record["vipLv"].toInt(),
            .force = record["force"].toInt(),
            .image = record["image"].toText(),
            .frame = record["frame"].toInt(),
            .isGameMaster = isFlagSet(record["isGameMaster"]),
            .isOnline = isFlagSet(record["isOnline"]),
            .lastLoadTime = record["lastLoadTime"].optInt()};
}

Value PlayerBrief::toValue() const {
    return {{"uid", uid},
            {"name", Codec::urlEncode(name)},
            {"lv", lv},
            {"vipLv", vipLv},
            {"force", force},
            {"image", image},
            {"frame", frame},
            {"isGameMaster", isGameMaster},
            {"isOnline", isOnline},
            {"lastLoadTime", lastLoadTime}};
}

} // namespace sortie
