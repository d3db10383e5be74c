#pragma once

#include "app/data/MailData.h"

/// The wording of a mail, from its table row and the values that it carries.
namespace sortie::MailText {

std::string title(const MailRecord& mail);
/// The headline that an announcement brings; empty for other mails.
std::string headline(const MailRecord& mail);
/// As markup. The mail about the last special offer becomes the closing one, so its code may change.
std::string body(MailRecord& mail);

} // namespace sortie::MailText
