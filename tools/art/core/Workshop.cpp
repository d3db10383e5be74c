/*
 * Indexes the recipes by output and digests the tool's code, then answers what state an input is
 * in. `stateOf` caches what `measure` finds, and `measure` uses `keyOf` for recipes and
 * `outputsWith` for groups. After construction only the cache changes, under its mutex.
 */
#include "tools/art/core/Workshop.h"

#include "tools/art/core/Job.h"
#include "tools/art/core/Strings.h"

#include <fmt/format.h>

namespace sortie::art {

namespace fs = std::filesystem;

Workshop::Workshop(std::vector<Recipe> recipes, fs::path sourceFolder, const fs::path& codeFolder)
    : _recipes(std::move(recipes)), _sourceFolder(std::move(sourceFolder)) {
    for (size_t index = 0; index < _recipes.size(); ++index) {
        // If two recipes share an output, the later one wins.
        _indexByOutput[_recipes[index].output] = index;
    }
    // The set sorts the paths, as directory iteration has no fixed order and the chained digests
    // below depend on it. Folders are told apart by their last name alone.
    const std::set<fs::path> codeFiles(fs::recursive_directory_iterator(codeFolder), {});
    for (const fs::path& file : codeFiles) {
        std::string& code = _codeByFolder[file.parent_path().filename().string()];
        code = digest(code + loadFile(file).value_or(""));
    }
}

const Recipe* Workshop::find(const std::string& output) const {
    const auto found = _indexByOutput.find(output);
    return found == _indexByOutput.end() ? nullptr : &_recipes[found->second];
}

// Walking the map gives the outputs in sorted order, which keeps a group's digest independent of
// the order of the recipes.
std::vector<std::string> Workshop::outputsWith(const std::string& key, const std::string& value) const {
    std::vector<std::string> outputs;
    for (const auto& [output, index] : _indexByOutput) {
        const auto& parameters = _recipes[index].parameters;
        if (const auto found = parameters.find(key); found != parameters.end() && found->second == value) {
            outputs.push_back(output);
        }
    }
    return outputs;
}

std::string Workshop::stateOf(const std::string& input) const {
    // The lock is held while measuring, so each input is measured by one thread. `measure` must
    // not call back into `stateOf`, as the mutex is not recursive.
    const std::scoped_lock lock(_statesMutex);
    const auto [entry, isNew] = _states.try_emplace(input);
    if (isNew) {
        entry->second = measure(input);
    }
    return entry->second;
}

std::string Workshop::measure(const std::string& input) const {
    const std::string name = input.substr(input.find(' ') + 1);
    if (input == fileInput(name)) {
        const auto bytes = loadFile(_sourceFolder / name);
        return bytes ? digest(*bytes) : "absent";
    }
    if (input == recipeInput(name)) {
        const Recipe* recipe = find(name);
        return recipe ? keyOf(*recipe) : "absent";
    }
    // What is neither file nor recipe is read as a group. The first "=" ends the key, so a value
    // may contain more of them. Only the names of the outputs count here, not what their recipes
    // say.
    const size_t equals = name.find('=');
    return digest(fmt::to_string(fmt::join(outputsWith(name.substr(0, equals), name.substr(equals + 1)), "\n")));
}

std::string Workshop::keyOf(const Recipe& recipe) const {
    std::string everything = recipe.fingerprint();
    for (const std::string& folder : {std::string("core"), std::string("image"), Kind::find(recipe.kind)->folder}) {
        if (const auto code = _codeByFolder.find(folder); code != _codeByFolder.end()) {
            everything += code->second;
        }
    }
    return digest(everything);
}

} // namespace sortie::art
