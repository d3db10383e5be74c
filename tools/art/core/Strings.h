#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie::art {

/// The parts between separators; none for an empty text.
std::vector<std::string> splitAt(std::string_view text, char separator);
/// The blank-separated words of a line. Double quotes keep blanks inside a word and are dropped.
std::vector<std::string> splitWords(std::string_view line);
std::optional<float> toNumber(std::string_view text);
/// Like `toNumber`, but a malformed text is a `SourceError`.
float requireNumber(std::string_view text);
/// 32 hex digits that identify the bytes.
std::string digest(std::string_view bytes);

std::optional<std::string> loadFile(const std::filesystem::path& path);
/// Replaces the file in one step, so that a build running beside this one never sees half of it.
void saveFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace sortie::art
