#pragma once

#include "app/lib/Music.h"
#include "app/view/common/NodeCell.h"
#include "engine/core/Value.h"

namespace sortie {

/// A commander's head in its frame, with the level. It is 96 square and named "head_cell".
class PlayerCell final : public CellOf<PlayerCell> {
public:
    PlayerCell();

    /// Reads `image`, and `lv`, `frame` and `uid` where given. With a `uid`, a tap opens that player's card.
    PlayerCell& show(const Value& player);
    /// The player's own head, which takes no taps.
    PlayerCell& showSelf();
};

/// A row of the military base's friend list, as wide as its holder and 128 high. The list wires "Button_3".
class MilitaryBaseFriendCell final : public NodeCell {
public:
    enum Type { TYPE_1 = 1 /* the player's own */, TYPE_2 /* a friend's */ };

    explicit MilitaryBaseFriendCell(Type type = TYPE_2);
    /// The holder's row, made on first use.
    static MilitaryBaseFriendCell& in(Widget& holder, Type type = TYPE_2);

    /// Reads the head's fields and `name`, `force`, `isAttacked`, `curSelectIndex` and `index`.
    MilitaryBaseFriendCell& refreshCell(const Value& row);

private:
    void refreshInvasion(bool isAttacked);

    Type _type;
};

namespace PlayerController {
PlayerCell& createPlayerCell(Widget& holder, const Value& player);
/// Asks for a player's record and shows their card. A player of another server comes with that server's `sid`, and
/// gets a card without the social actions. A `sound` plays as the card opens.
void openPlayerCard(const Value& uid, const Value& sid = {}, std::string_view sound = Sound::none);
} // namespace PlayerController

} // namespace sortie
