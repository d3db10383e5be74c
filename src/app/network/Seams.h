#pragma once

#include "app/lib/Seam.h"
#include "engine/core/Value.h"

#include <functional>
#include <string>
#include <string_view>

namespace sortie {

/// A question of two answers, shown above everything else. Closing it answers no.
struct Question {
    std::string title, text, yes, no;
    std::function<void()> onYes, onNo;
};

/// What the transports ask of the router and the screens. They decide when; the manager, which fills these in the
/// files of the modules that they name, decides how.
namespace Seams {

// ---- The router

inline Seam<void(Int messageId, const Value& envelope)> routerS2C;

inline Seam<void(std::string_view message, const Value& content)> send;

// ---- The screens

inline Seam<void()> showLoading;

inline Seam<void()> closeLoading;

inline Seam<void(const Question& question)> ask;

inline Seam<void(std::string_view text)> showToast;

inline Seam<void()> showLogin;

inline Seam<void()> showTryToLogin;

inline Seam<void(const Value& reply)> showStopServerMsg;

inline Seam<void()> showHotUpdateMsg;

/// Fetches what the server now holds after a command whose reply was lost, and tells the player whether it went
/// through.
inline Seam<void()> checkLostCommand;

/// While held, replies note that the screen's red dots and currencies want a redraw, and the release does it once.
inline Seam<void()> holdRedraws;

inline Seam<void()> releaseRedraws;

// ---- The tutorial

inline Seam<bool()> isGuideStart;

} // namespace Seams
} // namespace sortie
