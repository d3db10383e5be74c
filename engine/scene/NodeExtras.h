/*
 * Defines the rarely needed part of a node, which its methods reach through one pointer that stays
 * null until something is stored.
 */
#pragma once

#include "engine/core/Value.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/ListenerList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timers.h"

#include <map>
#include <typeindex>

namespace sortie {

/// What only some nodes need, made on first use.
struct Node::Extras {
    // Held by shared pointer, so that `tick` can finish a step after the action has left the list.
    struct RunningAction {
        std::unique_ptr<ActionRunner> runner;
        int tag = noTag;
        std::uint64_t startFrame = 0;
        double speed = 1;
        bool stopped = false;
    };

    std::vector<std::shared_ptr<RunningAction>> actions;
    Timers timers;
    ListenerList<std::function<void()>> entered, enterFinished, exited, resized;
    ListenerList<TouchListener> touchListeners;
    ListenerList<std::function<void(const KeyEvent&)>> keyListeners;
    Value fields;
    // Keyed by type as well as name, so attachments of different types may share a name.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> attachments;
    std::optional<Mat4> extraTransform;
};

} // namespace sortie
