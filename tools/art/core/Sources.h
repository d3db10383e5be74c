#pragma once

#include "tools/art/core/Recipe.h"

#include <filesystem>

namespace sortie::art {

/// The recipes that the `.art` files of a folder spell out, and the mistakes in them.
struct Sources {
    std::vector<Recipe> recipes;
    std::vector<std::string> errors;
};

/// Families that follow a table read it from `resourceFolder`. docs/art.md describes the format.
Sources readSources(const std::filesystem::path& folder, const std::filesystem::path& resourceFolder);

} // namespace sortie::art
