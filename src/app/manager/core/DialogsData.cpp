#include "app/manager/core/DialogsData.h"

#include <map>

namespace sortie::DialogsData {
namespace {

std::map<std::string, ScreenTraits, std::less<>>& declared() {
    static std::map<std::string, ScreenTraits, std::less<>> byName;
    return byName;
}

} // namespace

const ScreenTraits& traits(std::string_view name) {
    static const ScreenTraits defaults;
    const auto found = declared().find(name);
    return found == declared().end() ? defaults : found->second;
}

bool showsChatButton(std::string_view name, bool isMainOnly) {
    // The button and its notice strip rest at mid-height, where a popup's window stands.
    const ScreenTraits& found = traits(name);
    return found.chatButton.value_or(!isMainOnly && !found.popup);
}

Entry::Entry(std::string name, const ScreenTraits& traits) {
    declared().insert_or_assign(std::move(name), traits);
}

} // namespace sortie::DialogsData
