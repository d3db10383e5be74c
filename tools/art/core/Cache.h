#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sortie::art {

/// Finished outputs by the digest of everything they were made from, shared by all build folders of a user.
class Cache {
public:
    using Files = std::map<std::string, std::string>;

    /// Holds a recipe while it is looked up and made, so that builds running at once make it only once.
    class Claim {
    public:
        Claim(const Cache& cache, const std::string& recipeKey);
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim();

    private:
        int _descriptor;
    };

    explicit Cache(std::filesystem::path folder);

    /// What the recipe asked for when it was last made.
    std::vector<std::string> inputsOf(const std::string& recipeKey) const;
    std::optional<Files> fetch(const std::string& resultKey) const;
    void store(const std::string& recipeKey, const std::vector<std::string>& inputs, const std::string& resultKey,
               const Files& files) const;
    /// Drops the results that have gone longest without use until the cache is within its size.
    void trim() const;

private:
    std::filesystem::path _folder;
};

} // namespace sortie::art
