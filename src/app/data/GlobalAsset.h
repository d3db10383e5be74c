#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sortie {

/// What the login loader warms up before the first screen, a list for each of its stages. The loader takes the entries
/// off the front as it goes, so a second login in the same run finds them empty.
struct GlobalAssetLists {
    GlobalAssetLists();

    std::vector<std::string> UICACHE_LIST{"AMainUI"};     ///< Pictures for the texture cache.
    std::vector<std::string> SCRIPT_LIST;                 ///< Empty: all code is linked in.
    std::vector<std::string> PLIST_LIST{"ui/City/ActBT"}; ///< Sprite sheets, without their extension.
    std::vector<std::function<void()>> SQL_PRELOAD;       ///< Each loads one table.
    std::vector<std::function<void()>> FORMAT_LIST;       ///< Each works out data of one feature from its tables.

    /// The state modules that a logout resets.
    static std::vector<std::string> allDataList();
};
extern GlobalAssetLists GlobalAsset;

/// Adds a feature's routine to `FORMAT_LIST`. It runs once a run, so what it fills must outlive a logout.
struct FormatEntry {
    explicit FormatEntry(void (*format)());
};

} // namespace sortie
