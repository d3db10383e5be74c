#include "app/manager/core/GuideTargets.h"

#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

#include <map>

namespace sortie::GuideTargets {
namespace {

std::map<std::pair<std::string, std::string>, Handle<Node>> targets;

} // namespace

void addStepUI(std::string_view screen, std::string_view key, Node* widget) {
    if (!ScreenRegistry::isKnown(screen)) return diagnostic("tutorial target {}: no screen is named {}", key, screen);
    if (!widget) diagnostic("tutorial target {} of {} has no widget", key, screen);
    targets[{std::string(screen), std::string(key)}] = widget;
}

Node* find(std::string_view screen, std::string_view key) {
    const auto found = targets.find({std::string(screen), std::string(key)});
    return found == targets.end() ? nullptr : found->second.get();
}

} // namespace sortie::GuideTargets
