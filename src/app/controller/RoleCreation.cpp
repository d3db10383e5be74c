/*
 * Offers the portraits for a new role in display order, and checks a typed name against rules that
 * stop at the first failure.
 */
#include "app/controller/RoleCreation.h"

#include "app/controller/MaskWordController.h"
#include "app/controller/SortController.h"
#include "app/data/Codes.h"
#include "app/lib/util/ExWord.h"

namespace sortie::RoleCreation {

std::vector<Portrait> portraits(Int recommendedCamp) {
    std::vector<Portrait> all{
        {NATION_CAMP::CHN, "cn", Portrait::woman, 1, "chineseWoman"},
        {NATION_CAMP::CHN, "cn", Portrait::man, 2, "chineseMan"},
        {NATION_CAMP::USA, "usa", Portrait::woman, 3, "americanWoman"},
        {NATION_CAMP::USA, "usa", Portrait::man, 4, "americanMan"},
        {NATION_CAMP::RUS, "rus", Portrait::woman, 15, "sovietWoman"},
        {NATION_CAMP::RUS, "rus", Portrait::man, 14, "sovietMan"},
        {NATION_CAMP::EUR, "eu", Portrait::woman, 13, "europeanWoman"},
        {NATION_CAMP::EUR, "eu", Portrait::man, 12, "europeanMan"},
    };
    // The sort table picks its criteria by these keys, so the names here must match those it uses.
    Sort::by(all, SortController::choosePersonSortTable, [recommendedCamp](const Portrait& entry) {
        return Value{{"isRecommended", entry.camp == recommendedCamp}, {"camp", entry.camp}, {"sex", entry.sex}};
    });
    return all;
}

Int nameProblem(std::string_view name) {
    constexpr Int empty = 31005, banned = 31004, tooWide = 31003, hasBlanks = 31007;
    if (name.empty()) return empty;
    // forbidWords returns true for a name that may be used, hence the negation.
    if (!MaskWordController::forbidWords(name)) return banned;
    // Exactly 16 passes: eight Chinese characters fit, nine measure 18 and fail. A wide name with
    // blanks reports its width, since blanks are tested last.
    if (ExWord::getCNENLength(name) > nameLimit) return tooWide;
    if (name.find_first_of(" \t\n\v\f\r") != std::string_view::npos) return hasBlanks;
    return 0;
}

} // namespace sortie::RoleCreation
