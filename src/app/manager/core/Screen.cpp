#include "app/manager/core/Screen.h"

#include "app/db/SQL.h"
#include "app/manager/core/CommonBg.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "engine/scene/Stage.h"

namespace sortie {
namespace {

constexpr std::string_view commonBgName = "CommonBg";

} // namespace

void Screen::ui_dialog(const std::string& screenName, ScreenRole role, ScreenOptions options) {
    const ScreenTraits& traits = DialogsData::traits(screenName);
    setName(screenName);
    _role = role;
    setOptions(std::move(options));
    fitInto(stage().visibleSize());
    if (!traits.layout.empty()) loadLayout(traits.layout);
    if (Widget* closeButton = find<Widget>("btn_close"))
        onTap(*closeButton, Sound::windowClose, [this] { btnClose(); });
    // What a closed screen showed would otherwise stay in the caches until a battle ends.
    whenExited([] { Seams::releaseUnusedPictures(); });
    // A page is built once it lies in its holder, and shares its host's guard.
    if (role == ScreenRole::page) return;
    if (!traits.noTouchGuard && role != ScreenRole::bar) listenToTouches({});
    whenEntered([this] { maskFirstFrame(); });
    guard([this] { create(); });
}

void Screen::setOptions(ScreenOptions options) {
    _param = std::move(options.param);
    _extparam = std::move(options.extparam);
    _record = std::move(options.data);
    _callback = std::move(options.callback);
}

// Nothing can be pressed before the player has seen it. The mask hangs on a node of its own, so that it neither takes
// away a mask that the screen puts on itself nor stays when the screen pauses.
void Screen::maskFirstFrame() {
    Node& holder = addChild(makeNode(), ZOrder::inputMask);
    MaskLayer::addon(holder);
    holder.after(0, [&holder] { holder.removeFromParent(); });
}

void Screen::close() {
    if (removed()) return;
    if (_role == ScreenRole::stacked) return Dialogs::closeDialog(name());
    if (_role == ScreenRole::alert) return void(Alerts::closeAlert(field("id").toText()));
    dispose();
    if (_role == ScreenRole::popup) Dialogs::closeMultiDialog();
}

void Screen::setCommonBg(Background type) {
    removeChild(commonBgName);
    if (type != Background::none) addChild(CommonBg::create(type), -1).setName(std::string(commonBgName));
}

Node* Screen::commonBg() const {
    return child(commonBgName);
}

void Screen::bindHelp(WidgetRef helpButton, std::string_view sound, std::string title, std::string content) {
    Widget& button = resolve(helpButton);
    if (Widget* glyph = button.find<Widget>("img_help")) TaskCodeHelp::runHelpAni(*glyph, name());
    const Value param{{"title", std::move(title)}, {"content", std::move(content)}, {"record", name()}};
    onTap(button, sound, [this, param] { open("Help", {.param = param}); });
}

void Screen::bindHelp(WidgetRef helpButton, std::string_view sound, std::string title, Int helpRow) {
    bindHelp(helpButton, sound, std::move(title), SQL::getHelp(helpRow)["desc"].toText());
}

void Screen::bindHelp(WidgetRef helpButton, std::string_view sound, Int helpRow) {
    const Row help = SQL::getHelp(helpRow);
    bindHelp(helpButton, sound, help["name"].toText(), help["desc"].toText());
}

} // namespace sortie
