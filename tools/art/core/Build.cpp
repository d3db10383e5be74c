/*
 * Brings the output folder up to date with the art recipes, redoing as little as it can. build
 * reads the sources and hands a Workshop to a Run, whose workers take recipes by a shared counter.
 * For a recipe, update tries the ledger of the last build, then the cache, and makes the files if
 * both fail. Once the workers have ended, finish deletes old files that no recipe accounts for
 * now, writes the new ledger and returns the counts and errors.
 */
#include "tools/art/core/Build.h"

#include "tools/art/core/Cache.h"
#include "tools/art/core/Job.h"
#include "tools/art/core/Sources.h"
#include "tools/art/core/Strings.h"
#include "tools/art/core/Workshop.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <thread>

namespace sortie::art {
namespace {

namespace fs = std::filesystem;

/// What a recipe left in the output folder, and from what.
struct LedgerEntry {
    std::string resultKey;
    std::vector<std::string> inputs;
    std::vector<std::string> files;
};

using Ledger = std::map<std::string, LedgerEntry>;

Ledger loadLedger(const fs::path& path) {
    Ledger ledger;
    for (const std::string& line : splitAt(loadFile(path).value_or(""), '\n')) {
        // A missing ledger or a line without four fields just means that those recipes are looked
        // at afresh.
        if (const auto fields = splitAt(line, '\t'); fields.size() == 4) {
            ledger[fields[0]] = {fields[1], splitAt(fields[2], '|'), splitAt(fields[3], '|')};
        }
    }
    return ledger;
}

void saveLedger(const fs::path& path, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, entry] : ledger) {
        text += fmt::format("{}\t{}\t{}\t{}\n", output, entry.resultKey, fmt::join(entry.inputs, "|"),
                            fmt::join(entry.files, "|"));
    }
    saveFile(path, text);
}

/// One run over all recipes.
class Run {
public:
    // The old ledger is loaded here because finish deletes the file. options and workshop are kept
    // by reference and must outlive the run.
    Run(const BuildOptions& options, const Workshop& workshop)
        : _options(options), _workshop(workshop), _cache(options.cache), _before(loadLedger(options.ledger)) {}

    BuildReport finish() {
        // Should this run be interrupted, the old ledger would vouch for files that have since been replaced.
        fs::remove(_options.ledger);
        std::vector<std::jthread> workers;
        for (unsigned count = 0; count < _options.threads; ++count) {
            workers.emplace_back([this] { work(); });
        }
        // Destroying the threads joins them; from here on _after and _report are read without the
        // lock.
        workers.clear();
        removeLeftovers();
        saveLedger(_options.ledger, _after);
        if (_report.made > 0) {
            _cache.trim();
        }
        // Workers finish in no fixed order, so sorting makes the report repeatable.
        std::ranges::sort(_report.errors);
        return _report;
    }

private:
    void work() {
        const auto& recipes = _workshop.recipes();
        for (size_t index = _next++; index < recipes.size(); index = _next++) {
            // A copy, because a recipe notes which of its parameters are read.
            const Recipe recipe = recipes[index];
            // An exception leaving a thread would end the program; caught here, it costs just this
            // recipe. The recipe then has no entry in _after, so its old files count as leftovers
            // and the next build tries it again.
            try {
                update(recipe);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(_mutex);
                _report.errors.push_back(fmt::format("{}: {}: {}", recipe.location, recipe.output, error.what()));
            }
        }
    }

    // Chains names and present states in the order given, so a changed input or another order
    // gives another key.
    std::string resultKey(std::string recipeKey, const std::vector<std::string>& inputs) const {
        for (const std::string& input : inputs) {
            recipeKey += input + _workshop.stateOf(input);
        }
        return digest(recipeKey);
    }

    bool isCurrent(const LedgerEntry& entry, const std::string& recipeKey) const {
        const auto isThere = [this](const std::string& file) { return fs::exists(_options.output / file); };
        return entry.resultKey == resultKey(recipeKey, entry.inputs) && std::ranges::all_of(entry.files, isThere);
    }

    void update(const Recipe& recipe) {
        const std::string key = _workshop.keyOf(recipe);
        if (const auto old = _before.find(recipe.output); old != _before.end() && isCurrent(old->second, key)) {
            record(recipe, old->second, _report.unchanged);
            return;
        }
        const Cache::Claim claim(_cache, key);
        LedgerEntry entry;
        // The recipe's key leads to the inputs noted in the cache, and their present states give
        // the key under which the files are looked up.
        entry.inputs = _cache.inputsOf(key);
        entry.resultKey = resultKey(key, entry.inputs);
        if (const auto cached = _cache.fetch(entry.resultKey)) {
            entry.files = install(*cached);
            record(recipe, entry, _report.fromCache);
            return;
        }
        Job job(_workshop);
        job.make(recipe);
        // Making shows which inputs are really used, so the result key is worked out again from
        // them.
        entry.inputs.assign(job.inputs().begin(), job.inputs().end());
        entry.resultKey = resultKey(key, entry.inputs);
        entry.files = install(job.files());
        if (_options.fillCache) {
            _cache.store(key, entry.inputs, entry.resultKey, job.files());
        } else {
            // With nothing stored, this mark keeps a later build from finding the entry current.
            entry.resultKey = "provisional";
        }
        record(recipe, entry, _report.made);
    }

    std::vector<std::string> install(const Cache::Files& files) const {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : files) {
            saveFile(_options.output / name, bytes);
            names.push_back(name);
        }
        return names;
    }

    // counter is a field of _report, passed by reference so that it is raised under the lock.
    void record(const Recipe& recipe, const LedgerEntry& entry, int& counter) {
        const std::scoped_lock lock(_mutex);
        _after[recipe.output] = entry;
        ++counter;
    }

    // Collects the wanted files of all recipes first, so a file that passed from one recipe to
    // another stays. Files that the old ledger does not list are left alone.
    void removeLeftovers() const {
        std::set<std::string> wanted;
        for (const auto& [output, entry] : _after) {
            wanted.insert(entry.files.begin(), entry.files.end());
        }
        for (const auto& [output, entry] : _before) {
            for (const std::string& file : entry.files) {
                if (!wanted.contains(file)) {
                    fs::remove(_options.output / file);
                }
            }
        }
    }

    const BuildOptions& _options;
    const Workshop& _workshop;
    const Cache _cache;
    const Ledger _before;
    std::atomic<size_t> _next = 0;
    std::mutex _mutex;
    Ledger _after;
    BuildReport _report;
};

} // namespace

BuildReport build(const BuildOptions& options) {
    Sources sources = readSources(options.sources, options.output);
    // Faulty sources end the build before a Run can touch the ledger or the output.
    if (!sources.errors.empty()) {
        return {.errors = std::move(sources.errors)};
    }
    const Workshop workshop(std::move(sources.recipes), options.sources, options.code);
    return Run(options, workshop).finish();
}

} // namespace sortie::art
