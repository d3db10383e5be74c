#pragma once

#include "app/data/Goods.h"

#include <optional>
#include <string>
#include <vector>

namespace sortie {

/// One letter of the mailbox.
struct MailRecord {
    /// Goes back to the server just as it came.
    Value id;
    Int code = 0; ///< Its row of the mail table.
    Int receiveTime = 0;
    /// Its age in seconds when it was read from the server; it does not run on.
    std::optional<Int> rTime;
    bool isOpen = false;
    bool isGot = false;
    bool isGMSend = false;
    std::vector<Goods> params; ///< The attachments.
    /// The values for the body, as the server wrote them: each kind of mail has its own form and encoding.
    std::string loseInfo;
    std::string mailTitle; ///< Decoded.

    bool hasUnclaimedGoods() const { return !params.empty() && !isGot; }
};

/// The player's mail, and whether something new has come.
struct MailState {
    std::vector<MailRecord> mails;
    bool MAIL_HAS_NEW_MESSAGE = false;
};
extern MailState MailData;

} // namespace sortie
