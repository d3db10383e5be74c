#pragma once

#include "app/data/MarqueeData.h"

/// Words the announcements of the marquee, and hands them to the strip in batches.
namespace sortie::MarqueeController {

/// Queues the `marquees` of a push. When no batch is on show, the queue becomes `MarqueeData.marquees` and
/// "MARQUEE_RUN_ANI" is pushed. On the login screen and during the tutorial the push is dropped.
void RecvHandleCallback(const Value& record);
/// Announces a deed of the player's own, by the line's code. The subject (the "{1}" of the line) is plain text.
void announceOwn(Int code, std::string_view subject, const std::vector<Value>& furtherParams = {});

/// Fills a line's template from the parameters, as its type asks.
std::string specialHandle(std::string_view message, const Value& params, Int type);
/// A blank, and the text as markup in the colour of a grade from 1 to 6; uncoloured for any other grade.
std::string getColorString(Int grade, std::string_view text);

/// The marquee that has run goes; the next comes first, and after the last of a batch those that came meanwhile.
void dropFirst();
/// No marquee waits any more.
void clearMarquees();

} // namespace sortie::MarqueeController
