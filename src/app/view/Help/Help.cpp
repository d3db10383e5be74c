#include "app/data/Record.h"
#include "app/manager/core/Screen.h"

#include <algorithm>

namespace sortie {
namespace {

/// The rules of a screen. Opening it marks them as read.
class Help final : public Screen {
    void controlRegister() override {
        onTap("pnl_main", Sound::windowClose, [this] { btnClose(); });
    }

    void onEnter() override {
        if (!_param["record"].isAbsent()) Record::setUIHint(_param["record"].toText());
        if (_param["content"].isAbsent()) return;

        label("lbl_title").setText(_param["title"].toText());
        const PrintOut& text = setMarkup("lbl_content", _param["content"].toText());
        // The layout gives the list its greatest height; a short text needs less.
        Widget& list = widget("scv_list");
        list.setHeight(std::min(list.height(), text.height()));
    }
};

const ScreenEntry<Help> entry{"Help", {.layout = "Help", .popup = true}};

} // namespace
} // namespace sortie
