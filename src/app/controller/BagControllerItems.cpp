/*
 * Resolves an item code, with or without a type, to its table row and goods kind, and builds icon
 * paths from such a kind. The goodsType that recordOfType returns is the key that
 * getGoodsIconPathByType looks for in ICON_FOLDERS; a kind without an entry there gets the
 * pictures of plain items. The last two functions choose the recharge titles and the feedback
 * texts.
 */
#include "app/controller/BagController.h"

#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Text.h"
#include "engine/core/Log.h"

#include <cstdlib>

// From an item reference to its table row and its icon.
namespace sortie::BagController {
namespace {

/// Where the small and the big pictures of one kind of goods are.
struct IconFolder {
    std::string_view goodsType;
    // A prefix for the picture's name, which need not end at a folder: tactics use
    // "Ability/Ability108_".
    std::string_view small;
    std::string_view big;
};

constexpr IconFolder ITEM_FOLDER{BagState::GOODS_TYPE_ITEM, "item84/", "item/"};
constexpr IconFolder ICON_FOLDERS[] = {
    {BagState::GOODS_TYPE_PLANE, "planeIcon/", "planeIcon/"},
    {BagState::GOODS_TYPE_PLANEFRAGMENT, "planeIcon/", "planeIcon/"},
    {BagState::GOODS_TYPE_EQUIP, "equip1/", "equip/"},
    {BagState::GOODS_TYPE_MATERIALS, "planeParts/", "planeParts/"},
    {BagState::GOODS_TYPE_COMPONENTFRAGMENT, "AccessoryParts/", "AccessoryParts/"},
    {BagState::GOODS_TYPE_EQUIPFRAGMENT, "AccessoryParts/", "AccessoryParts/"},
    {BagState::GOODS_TYPE_BOOK, "icon/", "icon/"},
    {BagState::GOODS_TYPE_EQUIPMATERIAL, "EquipUp/", "EquipUp/"},
    {BagState::GOODS_TYPE_TACTIC, "Ability/Ability108_", "Ability/Ability300_"},
    {BagState::GOODS_TYPE_FRAME, "ui/icon/", "ui/icon/"},
    {"UnionBadge", "UnionBadge/", "UnionBadge/"},
    {"rank", "rank/", "rank/"},
};

ItemRecord recordOfType(Int code, Int type) {
    if (isPlaneType(type)) return {SQL::getPlane(code), BagState::GOODS_TYPE_PLANE};
    if (isEquipType(type)) return {SQL::getEquip(code), BagState::GOODS_TYPE_EQUIP};
    switch (type) {
    case TOOL_TYPE::UAV: return {SQL::getUAV(code), BagState::GOODS_TYPE_PLANE};
    case TOOL_TYPE::CL: return {SQL::getItem(code), BagState::GOODS_TYPE_MATERIALS};
    case TOOL_TYPE::ZJSP: return {SQL::getPlaneFragment(code), BagState::GOODS_TYPE_PLANEFRAGMENT};
    case TOOL_TYPE::UAVSP: return {SQL::getUAVFragment(code), BagState::GOODS_TYPE_PLANEFRAGMENT};
    case TOOL_TYPE::ZBSP: return {SQL::getEquipFragment(code), BagState::GOODS_TYPE_COMPONENTFRAGMENT};
    case TOOL_TYPE::RUNE: return {SQL::getBook(code), BagState::GOODS_TYPE_BOOK};
    case TOOL_TYPE::EQCL: return {SQL::getEquipMaterial(code), BagState::GOODS_TYPE_EQUIPMATERIAL};
    case TOOL_TYPE::TACTIC: return {SQL::getPlayerSkill(code), BagState::GOODS_TYPE_TACTIC};
    case TOOL_TYPE::FRAME: return {SQL::getItem(code), BagState::GOODS_TYPE_FRAME};
    // These types are plain items and go on to the item row below without a log line. An unknown
    // type gets the same row, but is logged.
    case TOOL_TYPE::ATTR:
    case TOOL_TYPE::COST:
    case TOOL_TYPE::GIFT:
    case TOOL_TYPE::LTDJ: break;
    default: Log::info("这个type不存在 = {} {}", code, type);
    }
    // The row can be empty when the table lacks the code. The record then converts to false, which
    // the search without a type relies on.
    return {SQL::getItem(code), BagState::GOODS_TYPE_ITEM};
}

} // namespace

ItemRecord getItemRecordFromAllTblByCodeType(Int code, std::optional<Int> type) {
    if (type) return recordOfType(code, *type);
    // The first table that has the code wins, so this order decides when a code occurs in more
    // than one. The player skills are not searched: a tactic is found only when its type is given.
    for (const Int candidate : {TOOL_TYPE::PLANE, TOOL_TYPE::UAV, TOOL_TYPE::ZJSP, TOOL_TYPE::UAVSP, TOOL_TYPE::EQUIP,
                                TOOL_TYPE::ZBSP, TOOL_TYPE::RUNE, TOOL_TYPE::EQCL}) {
        if (const ItemRecord record = recordOfType(code, candidate)) return record;
    }
    // What remains is looked up in the item table. The row's own type decides the label, and with
    // it the icon: a material is drawn from "planeParts/", any other item from "item84/" or
    // "item/".
    const bool isMaterial = SQL::getItem(code)["type"].toInt() == TOOL_TYPE::CL;
    return recordOfType(code, isMaterial ? TOOL_TYPE::CL : TOOL_TYPE::COST);
}

std::string getGoodsIconPathByType(const Value& picture, std::string_view goodsType, bool big) {
    // Stays in force when no candidate matches.
    IconFolder folder = ITEM_FOLDER;
    for (const IconFolder& candidate : ICON_FOLDERS) {
        if (candidate.goodsType == goodsType) folder = candidate;
    }
    return Asset::path(big ? folder.big : folder.small, picture);
}

std::string getRechargeImg(Int kind) {
    switch (kind) {
    case 1: return Asset::getActImg("Act_Adv1yuanTitle");
    case 2: return Asset::getActImg("Act_AdvFirstChargeTitle");
    case 3: return Asset::getFontImg("otherdaytitle");
    default: return {};
    }
}

std::string getTipsByErrorid(std::optional<Int> feedback) {
    if (!feedback) return L(100465);
    // Row ids are positive: a negative code is filed under three times its size.
    const bool canHaveRow = *feedback >= -MAX_INT && *feedback <= MAX_INT;
    // Leaves a positive code as it is and triples the size of a negative one: 7 gives 14 - 7 = 7,
    // and -7 gives 14 + 7 = 21. The two signs can still meet, as 21 itself reads row 21 too.
    const Row tip = canHaveRow ? SQL::getTips(2 * std::abs(*feedback) - *feedback) : Row();
    return tip ? tip["content"].toText() : "error_code: " + std::to_string(*feedback);
}

} // namespace sortie::BagController
