#pragma once

#include "app/data/Goods.h"
#include "app/manager/core/Screen.h"
#include "app/view/Equip/EquipInfo.h"

namespace sortie {

/// The base of the panels that strengthen or reform one piece. Its host makes one for each page and tab.
class PiecePanel : public Component {
protected:
    /// `masterKind` is the mastery of `StrengthMasterModel` that its steps count towards.
    PiecePanel(std::string_view layoutName, Int equipId, Int masterKind);

    void refreshData() override;
    /// Redraws after a step, with a flash on the figures of the next one.
    void refreshAfterStep();

    /// What a step would lead to.
    struct Preview {
        std::string level;
        EquipInfo::AttrTable attributes;
        Color levelColor = Colors::var_green;
    };
    /// Fills the layout's `<piece-figures>`, and `_messageBox`.
    void showFigures(const EquipInfo::Growth& present, const std::optional<Preview>& next);
    void showCost(Int gold);
    /// A cost in its holder, with the counts in the labels "lbl_<number>1" and "lbl_<number>2".
    void showMaterial(std::string_view holder, int number, const Goods& needed, Int owned,
                      std::function<void()> onTapped);
    /// " (Max)" and the like.
    static std::string note(Int textId) { return "（" + L(textId) + "）"; }

    void openDropGuide(Int code) { openPopup("DropGuide", {.param = {{"code", code}}}); }
    /// Shows where to get gold, if the player is short of it.
    bool checkGold(Int cost);
    /// Sends a step for the piece. After `onReply`, a master level that it has gained is celebrated.
    void sendStep(std::string_view message, Value content, std::function<void(const Value& reply)> onReply);
    /// A toast on one of the result lines.
    static void showResult(std::string_view text, int line, bool highlight = false);
    /// Toasts the figures that the preview showed.
    void showMessageBox();

    Int slotType() const { return _localData["type"].toInt(); }

    const Int _curEquipId;
    Equipment _onlineData;
    Row _localData;
    /// The piece's level cap on its plane.
    Int _maxLv = 0;

private:
    Int masterLv() const;

    const Int _masterKind;
    std::vector<std::string> _messageBox;
};

// Each makes its panel inside a widget of the host, in place of the one before, and gives it.
Component& embedEquipStrengthen(Component& host, Widget& holder, Int equipId);
Component& embedEquipReform(Component& host, Widget& holder, Int equipId);
Component& embedPartStrengthen(Component& host, Widget& holder, Int equipId);
Component& embedPartReform(Component& host, Widget& holder, Int equipId);

} // namespace sortie
