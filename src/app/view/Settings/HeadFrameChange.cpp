/*
 * Offers the frames of the bag behind an entry for wearing none, keeps the tapped one as a local
 * selection, and sends that selection only when the player confirms.
 */
#include "app/data/BagData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

constexpr Int noFrame = 0;
constexpr Int noFrameName = 970190;

/// Chooses the frame round the player's head from those in the bag.
class HeadFrameChange final : public Screen {
    void initWidget() override {
        // The entry without a frame goes in first, so the list is never empty and a frame can be
        // taken off.
        _frames.push_back({.id = noFrame});
        for (const auto& [id, frame] : BagData.headFrames) {
            _frames.push_back(frame);
            if (frame.isUse) _selected = frame.id;
        }
    }

    void controlRegister() override {
        onTap("btn_ok", Sound::windowClose, [this] { wearSelected(); });
    }

    void refreshUI() override {
        fillList("list_frames", _frames, [this](Widget& cell, const BagItem& frame) {
            const bool isFrame = frame.id != noFrame;
            cell.image("img_head").setPicture(Asset::getRoleHead(PlayerData.image));
            cell.image("img_frame").setVisible(isFrame);
            if (isFrame) cell.image("img_frame").setPicture(Asset::getHeadFrame(SQL::getItem(frame.id)["picture"]));
            cell.label("lbl_name").setText(isFrame ? SQL::getPlayerHeadFrameName(frame.code) : L(noFrameName));
            cell.widget("img_selected").setVisible(frame.id == _selected);
            onTap(cell, [this, id = frame.id] {
                // The exchange returns the former selection, so tapping the chosen frame again
                // redraws nothing.
                if (std::exchange(_selected, id) != id) refreshUI();
            });
        });
    }

    void wearSelected() {
        // An unchanged choice closes without a request; otherwise the popup stays open until the
        // reply.
        if (_selected == PlayerData.frame) return close();
        send("Player_ChangeHeadFrame", {{"id", _selected}}, [this] { close(); });
    }

    std::vector<BagItem> _frames;
    // Stays at noFrame if no frame of the bag is marked as in use.
    Int _selected = noFrame;
};

const ScreenEntry<HeadFrameChange> entry{"HeadFrameChange",
                                         {.layout = "Framered", .popup = true, .noTouchGuard = true}};

} // namespace
} // namespace sortie
