#pragma once

namespace sortie::Settings {

/// Logs out and returns to the login screen.
void btnAccount();

} // namespace sortie::Settings
