#pragma once

/// The campaign's hub.
namespace sortie::Chapter {

/// Switches the open hub to the elite stages, or says why they are still locked.
void btnElite();

} // namespace sortie::Chapter
