#pragma once

#include "engine/core/Int.h"
#include "engine/core/Value.h"

#include <string>
#include <string_view>
#include <vector>

/// Times, large numbers and the widths of texts. The labels and effects of this module are in ExWordViews.h.
namespace sortie::ExWord {

/// "25:01:01"; "ERROR" for a negative time.
std::string timeConvert(double seconds);
/// A countdown with its days in front: "1d 01:01:01". A negative time reads as 0.
std::string timeConvert2(double seconds, bool dropZeroHours = false);
/// How long ago, in the largest whole unit: "3h ago".
std::string convertTime(double seconds);
/// A duration in its two largest units, at least a minute: "2d 3h". Empty for 0 or less.
std::string convertTimeToCalendar(double seconds);
bool isLeapYear(int year);
int getDayNumOfMonth(int year, int month);

/// The number that the suffix of shortened numbers (UI text 5016) stands for.
Int largeNumberUnit();
/// Shortens a number above a million: "1234K".
std::string bigIntegerFormat(Int value);

/// How long a text is in characters, and how many of them are narrow.
struct TextLength {
    int characters = 0;
    /// Those of one byte, capitals aside.
    int narrow = 0;
};
TextLength utfstrlen(std::string_view text);
/// The width that input limits are given in: a narrow character counts 1, any other 2.
int getCNENLength(std::string_view text);

/// Replaces each "#s#" by the next argument, or by nothing when they run out. Without arguments nothing is replaced.
std::string fillSlots(std::string_view text, const std::vector<Value>& args);
/// The texts that stand between the two marks.
std::vector<std::string> template_split(std::string_view text, std::string_view startMark, std::string_view endMark);

} // namespace sortie::ExWord
