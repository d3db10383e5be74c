/*
 * Computes what a UAV's next reform costs, what its attributes would be under another code, and
 * what share of them its carrier receives. Everything comes from the UAV passed in and the tables,
 * and nothing is stored.
 */
#include "app/controller/UavRules.h"

#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::UavRules {

Int researchExpToReach(Int level) {
    return SQL::getUAVResearch(level)["needExp"].toInt(1);
}

Row nextReform(const Plane& uav) {
    if (uav.reformLv >= PlaneState::MAX_REFORM_LEVEL) return {};
    return SQL::getUAVReformCost(SQL::getUAV(uav.code)["group"].toInt(), uav.reformLv + 1);
}

std::vector<Goods> getMaterialList(Row cost) {
    std::vector<Goods> materials;
    // A column that yields no amount is left out, so the list may hold two materials, one or none.
    for (const char* column : {"needItem1", "needItem2"})
        if (const Goods material = Goods::from(cost[column]); material.num > 0) materials.push_back(material);
    return materials;
}

GrowthRules::Attributes attributesAs(const Plane& uav, Int code) {
    constexpr Int whole = 10000;
    // Only the code changes in the copy; reform and research levels stay those of the given UAV.
    Plane changed = uav;
    changed.code = code;
    const Int bonus = SQL::getUAVResearch(uav.researchLv)["valueRe"].toInt();
    GrowthRules::Attributes values = GrowthRules::reformAttributes(changed, uav.reformLv);
    // The bonus is in ten-thousandths: 200 with a bonus of 1500 becomes 200 * 11500 / 10000 = 230.
    // Multiplying first keeps the fraction from being lost.
    for (Int& value : values) value = value * (whole + bonus) / whole;
    return values;
}

std::optional<Shares> formatConversion(const std::string& conversion, Int planeClass) {
    for (const std::string& entry : Strings::split(conversion, "|")) {
        const std::vector<Int> numbers = Strings::splitInts(Strings::replaceAll(entry, ";", ","));
        Shares percentages;
        // An entry needs exactly six numbers, the class and then five percentages: "2;10;10;5;5;0"
        // serves class 2. The size is tested first, so front() is never called on an empty list.
        // Other entries are passed over.
        if (numbers.size() != percentages.size() + 1 || numbers.front() != planeClass) continue;
        std::copy(numbers.begin() + 1, numbers.end(), percentages.begin());
        return percentages;
    }
    return std::nullopt;
}

Shares sharesOf(const Plane& uav, Int planeClass) {
    const Shares percentages =
        formatConversion(SQL::getUAV(uav.code)["percentConversion"].toText(), planeClass).value_or(Shares{});
    // This order must match that of the percentages. An attack of 255 at 10 percent hands over 25,
    // rounded down.
    Shares shares{uav.attack, uav.hp, uav.physicalDefense, uav.magicDefense, uav.harmIncrease};
    for (std::size_t index = 0; index < shares.size(); ++index)
        shares[index] = shares[index] * percentages[index] / 100;
    return shares;
}

} // namespace sortie::UavRules
