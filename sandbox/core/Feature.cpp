/*
 * Collects what features and endpoints register and answers lookups in it. The constructors of
 * `Feature` and `Endpoint` fill one shared set of tables, which the `Registry` functions then
 * read. Registration should be complete before requests are served, because a new feature can move
 * the hooks that `features` refers to.
 */
#include "sandbox/core/Feature.h"

#include "app/sdk/Scramble.h"
#include "engine/core/Json.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace sortie::sandbox {
namespace {

/// What the features register, gathered once all of them have.
struct Tables {
    std::vector<std::pair<int, std::string>> featureKeys; // sorted; one for each of `features`
    std::vector<Hooks> features;
    // The keys are views of the handlers' message names, so the text behind them must live as long
    // as the table.
    std::map<std::string_view, Handler> handlers;
    std::map<std::string, Endpoint::Serve> endpoints;
};

// Created on first use, so that static objects in any source file can register whatever the order
// of initialisation.
Tables& tables() {
    static Tables instance;
    return instance;
}

} // namespace

Feature::Feature(std::string_view name, std::initializer_list<Handler> handlers, Hooks hooks) {
    for (const Handler& handler : handlers)
        if (!tables().handlers.emplace(handler.message, handler).second)
            throw std::logic_error(std::string(handler.message) + " has two sandbox handlers");

    // The name breaks ties, so that the order of linking does not matter.
    auto& keys = tables().featureKeys;
    const std::pair key{hooks.order, std::string(name)};
    // One index serves both vectors and keeps them parallel. With keys (10, "x") and (100, "c")
    // present, (100, "b") gets place 1, and its hooks go to place 1 too.
    const auto place = std::ranges::upper_bound(keys, key) - keys.begin();
    keys.insert(keys.begin() + place, key);
    tables().features.insert(tables().features.begin() + place, std::move(hooks));
}

Endpoint::Endpoint(std::string path, Serve serve) {
    // A second registration of the same path replaces the first.
    tables().endpoints[std::move(path)] = std::move(serve);
}

WebRequest WebRequest::forTarget(std::string_view target, std::string body) {
    const std::string_view path = target.substr(0, target.find('?'));
    // Skips the question mark: "/a?b=1" gives "/a" and "b=1". Without one, `min` keeps the start
    // within the target, and the query is empty.
    return {std::string(path), std::string(target.substr(std::min(path.size() + 1, target.size()))), std::move(body)};
}

Value WebRequest::unscrambled() const {
    const std::string_view scrambled = std::string_view(body).substr(body.starts_with("p=") ? 2 : 0);
    return Json::decode(Scramble::decodeParams(scrambled).value_or(""));
}

WebReply WebReply::json(const Value& value) {
    return {.body = Json::encode(value)};
}

const std::vector<Hooks>& Registry::features() {
    return tables().features;
}

void Registry::run(Step Hooks::*hook, Call& call) {
    // Features that left this hook unset are skipped; the others run in the sorted order, so a
    // later one can build on what an earlier one wrote.
    for (const Hooks& feature : features())
        if (feature.*hook) (feature.*hook)(call);
}

const Handler* Registry::handler(std::string_view message) {
    const auto found = tables().handlers.find(message);
    return found == tables().handlers.end() ? nullptr : &found->second;
}

const Endpoint::Serve* Registry::endpoint(std::string_view path) {
    // Goes through the paths in sorted order and takes the first match, so a shorter prefix wins:
    // with "/a/" and "/a/b" both served, "/a/b" goes to "/a/".
    for (const auto& [served, serve] : tables().endpoints)
        if (path == served || (served.ends_with('/') && path.starts_with(served))) return &serve;
    return nullptr;
}

} // namespace sortie::sandbox
