#pragma once

#include <string>
#include <string_view>

/// Keeps banned words out of what players write. Words match byte for byte.
namespace sortie::MaskWordController {

/// The text with three asterisks in place of each banned word.
std::string filterWords(std::string_view text);
/// True when the text is clean. Otherwise it tells the player so; blanks and ampersands inside a word don't hide it.
bool forbidWords(std::string_view text);

} // namespace sortie::MaskWordController
