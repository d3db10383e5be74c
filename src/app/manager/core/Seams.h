#pragma once

#include "app/lib/Seam.h"
#include "app/manager/core/DialogsData.h"
#include "app/network/Seams.h"
#include "engine/core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sortie {

class Node;
struct GoTo;

/// What the framework asks of the features above it. Each is filled in the file of the module that it names.
namespace Seams {

// ---- The top bar. These are called only while it exists.

inline Seam<void(bool invisible)> setResourceInvisible;

inline Seam<void(BannerCoin coin)> setCoinVisible;

// ---- The tab bar

inline Seam<void(std::string_view topScreen)> resetFooterState;

inline Seam<void()> btnMainCity;

// ---- The main city

inline Seam<void()> resumeMainCity;

inline Seam<void()> pauseMainCity;

inline Seam<void()> removeAllIcons;

// ---- Chat

inline Seam<void(bool enabled)> setChatButtonEnabled;

inline Seam<void()> disposeChatButton;

inline Seam<void()> hideMarquee;

/// Tells the player as well, when it does.
inline Seam<bool(std::string_view text)> holdsBannedWord;

// ---- The tutorial. `isGuideStart` is with the transports' seams, which this includes.

inline Seam<void(std::string_view screen)> checkGuide;

inline Seam<void()> stopGuide;

// ---- Logging in and out

inline Seam<bool()> isLoginLoadEnd;

inline Seam<void(int state)> setSDKProgress;

inline Seam<void()> accessServer;

inline Seam<void()> showInputAccount;

inline Seam<void()> disposeBattleEngine;

inline Seam<void()> resetAllData;

// ---- The channel and its host

inline Seam<void()> exitGame;

inline Seam<void(std::function<void()> done)> switchAccount;

/// Hands a purchase record (`productId`, `cost`, `diamond`, `method`) to the channel's payment.
inline Seam<void(const Value& payData)> createOrderId;

// ---- Pictures and models

/// A screen has closed: what no screen shows any more is let go of once none has closed for a while.
inline Seam<void()> releaseUnusedPictures;

// ---- Features

inline Seam<Int()> getShopsMinUnlockLv;

/// Joins or applies to a guild, as the recruit lines of the chat and the marquee offer.
inline Seam<void(Int guildId)> btnJoinInstant;

inline Seam<GoTo(Int source, const std::optional<std::string>& argument)> initSkipState;

inline Seam<void(Node& cell, const Value& player)> createPlayerCell;

} // namespace Seams
} // namespace sortie
