#pragma once

#include "tools/art/core/Recipe.h"

#include <filesystem>
#include <mutex>

namespace sortie::art {

/// All that jobs may draw on: the recipes, the files beside them and the tool's own code. Safe to share among threads.
class Workshop {
public:
    Workshop(std::vector<Recipe> recipes, std::filesystem::path sourceFolder, const std::filesystem::path& codeFolder);

    const std::vector<Recipe>& recipes() const { return _recipes; }
    const std::filesystem::path& sourceFolder() const { return _sourceFolder; }
    const Recipe* find(const std::string& output) const;
    std::vector<std::string> outputsWith(const std::string& key, const std::string& value) const;

    /// Names for the three sorts of input that a job can ask for.
    static std::string fileInput(const std::string& path) { return "file " + path; }
    static std::string recipeInput(const std::string& output) { return "recipe " + output; }
    static std::string groupInput(const std::string& key, const std::string& value) {
        return "group " + key + "=" + value;
    }

    /// A digest that changes whenever the input does.
    std::string stateOf(const std::string& input) const;
    /// A digest of the recipe and of the code that makes it.
    std::string keyOf(const Recipe& recipe) const;

private:
    std::string measure(const std::string& input) const;

    std::vector<Recipe> _recipes;
    std::filesystem::path _sourceFolder;
    std::map<std::string, size_t> _indexByOutput;
    std::map<std::string, std::string> _codeByFolder;
    mutable std::mutex _statesMutex;
    mutable std::map<std::string, std::string> _states;
};

} // namespace sortie::art
