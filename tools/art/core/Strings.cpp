/*
 * Cuts text into parts and words, reads numbers, hashes bytes and moves whole files between memory
 * and disk. The functions share no state. Malformed text ends in a `SourceError` where a result is
 * required, while `toNumber` and `loadFile` return an empty optional and leave the decision to the
 * caller.
 */
#include "tools/art/core/Strings.h"

#include "tools/art/core/Recipe.h"

#include <array>
#include <charconv>
#include <fmt/format.h>
#include <fstream>
#include <sodium.h>
#include <unistd.h>

namespace sortie::art {

// Empty parts count: "a,,b" gives three, and a trailing separator adds an empty last one, because
// the loop still runs when `start` equals the size.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (const char character : line) {
        if (!quoted && std::isspace(static_cast<unsigned char>(character))) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            words.emplace_back();
            inWord = true;
        }
        // A quote only switches the meaning of blanks, so a"b c"d is the single word ab cd, and a
        // bare "" is an empty word.
        if (character == '"') {
            quoted = !quoted;
        } else {
            words.back() += character;
        }
    }
    if (quoted) {
        throw SourceError("a quote is not closed");
    }
    return words;
}

std::optional<float> toNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be consumed: "12px" gives no number, nor does a leading blank or "+".
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

float requireNumber(std::string_view text) {
    if (const auto number = toNumber(text)) {
        return *number;
    }
    throw SourceError(fmt::format("'{}' is not a number", text));
}

std::string digest(std::string_view bytes) {
    std::array<unsigned char, 16> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::optional<std::string> loadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // `size` means nothing if `error` is set, so this test comes before its use. An empty file
    // yields an empty string, not `nullopt`.
    if (error || !file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

void saveFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The thread id keeps simultaneous writers apart, and staying in the target's folder lets the
    // rename replace the file in one step.
    const std::string partial = fmt::format("{}.{}.part", path.string(), gettid());
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error is caught below, before the old file is
    // replaced.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(partial, path);
}

} // namespace sortie::art
