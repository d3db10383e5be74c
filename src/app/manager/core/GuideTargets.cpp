#include "app/manager/core/GuideTargets.h"

#include "app/db/SQL.h"
#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <map>

namespace sortie::GuideTargets {
namespace {

std::map<std::pair<std::string, std::string>, Handle<Node>> targets;

/// Whether the steps that the lessons may name, as the content build knows them, hold the key for the screen. A screen
/// that names none there is one that no lesson visits, such as a test's.
bool isKnownStep(std::string_view screen, std::string_view key) {
    const std::string wanted = fmt::format("{}/{}", screen, key), prefix = fmt::format("{}/", screen);
    bool isListed = false;
    for (const Row row : SQL::getGuideSteps()) {
        const std::string name = row["name"].toText();
        if (name == wanted) return true;
        isListed = isListed || name.starts_with(prefix);
    }
    return !isListed;
}

} // namespace

void addStepUI(std::string_view screen, std::string_view key, Node* widget) {
    if (!ScreenRegistry::isKnown(screen)) return diagnostic("tutorial target {}: no screen is named {}", key, screen);
    if (!widget) diagnostic("tutorial target {} of {} has no widget", key, screen);
    if (!isKnownStep(screen, key)) diagnostic("tutorial target {} of {} is missing from guidesteps.table", key, screen);
    targets[{std::string(screen), std::string(key)}] = widget;
}

Node* find(std::string_view screen, std::string_view key) {
    const auto found = targets.find({std::string(screen), std::string(key)});
    return found == targets.end() ? nullptr : found->second.get();
}

} // namespace sortie::GuideTargets
