#include "app/lib/Asset.h"
#include "app/view/Activity/ActivityPage.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"

namespace sortie {
namespace {

using namespace ActivityController;

/// Wires a go button to where a source code leads; a page without one leaves the button doing nothing.
void bindGoTo(Component& page, Button& button, const Value& skipId) {
    const std::optional<GoTo> target = TaskCodeHelp::initSkipFunc(skipId);
    page.onTap(button, Sound::windowOpen, [target] {
        if (target && target->skipFunc) target->skipFunc();
    });
}

/// Announces a double-gain event, which pays out in the feature it names, and leads there.
class ActDoubleGain final : public ActivityPage {
    void onEnter() override {
        const ActId node = getCurAct(showId(), "DoubleGainAct");
        const Value& record = getActExtendField(node);
        if (const ActShow* tab = show()) {
            image("Image_1").setPicture(Asset::getFontImg(tab->imgBg));
            image("Image_571").setPicture(Asset::getFontImg(tab->titlePic));
        }
        setMarkup("lbl_tip", Codec::urlDecode(record["des"].toText()));
        button("btn_pvp").setText(Codec::urlDecode(record["btnDes"].toText()));
        bindGoTo(*this, button("btn_pvp"), record["skipId"]);
        showCountdown("lbl_timebegin", showId());
    }
};

/// Announces cheaper draws, which the draw screens show, and leads there. The server names the layout.
class ActDrawDiscount final : public ActivityPage {
    void initWidget() override { loadShownLayout("Act_drawDiscount"); }

    void onEnter() override {
        const ActShow* tab = show();
        if (!tab) return;
        label("lbl_tip").setText(Strings::replaceAll(Codec::urlDecode(tab->des), "\\n", "\n"));
        button("btn_chapter1").setText(Codec::urlDecode(tab->btnDes));
        bindGoTo(*this, button("btn_chapter1"), tab->skipId);
        showCountdown("lbl_timebegin", showId());
    }
};

const ScreenEntry<ActDoubleGain> doubleGain{"ActDoubleGain", {.layout = "Act_double"}};
const ScreenEntry<ActDrawDiscount> drawDiscount{"ActDrawDiscount", {}};

} // namespace
} // namespace sortie
