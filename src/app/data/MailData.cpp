/*
 * Defines the mailbox state and registers it by name.
 */
#include "app/data/MailData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

MailState MailData;

namespace {
const StateEntry entry{"MailData", MailData};
}

} // namespace sortie
