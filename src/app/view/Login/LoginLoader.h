#pragma once

#include "engine/core/Int.h"

#include <deque>
#include <functional>

namespace sortie {

/// Warms the client up in passes that are short enough to leave the loading bar moving.
class LoginLoader {
public:
    /// Takes the lists of `GlobalAsset`, so that they are worked once a run.
    LoginLoader();

    /// Works the next few items of the first unfinished group.
    void pass();
    bool finished() const { return _groups.empty(); }
    double percent() const { return 100.0 * _done / _total; }

private:
    using Item = std::function<void()>;
    struct Group {
        std::deque<Item> items;
        int itemsPerPass = 1;
        /// Reported when the group is done; 0 for none.
        Int milestone = 0;
    };

    std::deque<Group> _groups;
    int _done = 0, _total = 0;
};

} // namespace sortie
