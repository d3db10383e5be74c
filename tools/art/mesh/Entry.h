#pragma once

#include "tools/art/core/Job.h"
#include "tools/art/mesh/Patterns.h"

#include <map>
#include <string>
#include <vector>

namespace sortie::art::mesh {

/// One line of a model source, `kind name key=value ...`, with the lines indented under it.
struct Entry {
    std::string kind;
    std::string name;
    std::map<std::string, std::string> options;
    std::vector<Entry> children;
    std::string origin; ///< "file:line"

    /// The root of a file under art/. A line with `from=NAME` starts as a copy of the earlier line of that kind and
    /// name, and its children change the copied children of the same name; a child of the kind `drop` removes one.
    static Entry load(Job& job, const std::string& file);

    const Entry* find(const std::string& childKind, const std::string& childName) const;
    const Entry& child(const std::string& childKind, const std::string& childName) const;

    bool has(const std::string& key) const { return options.contains(key); }
    std::string text(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::string> list(const std::string& key) const;
    std::vector<float> numbers(const std::string& key) const;
    float number(const std::string& key, float fallback = 0) const;
    vec3 vector(const std::string& key, vec3 fallback = vec3(0)) const;
    vec3 color(const std::string& key, vec3 fallback = vec3(.5f)) const;

    [[noreturn]] void fail(const std::string& problem) const;
};

} // namespace sortie::art::mesh
