#pragma once

#include "app/manager/core/Global.h"

#include <string>
#include <vector>

namespace sortie {

/// Writes down which of some notices are pushed while it lives, in their order.
class HeardNotices : public Owner {
public:
    HeardNotices(std::initializer_list<std::string> notices) {
        for (const std::string& notice : notices)
            Global::addNotice(
                notice, [this, notice] { _heard.push_back(notice); }, this);
    }

    /// The names heard since the last call.
    std::vector<std::string> take() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

} // namespace sortie
