#include "app/controller/PlaneController.h"
#include "app/manager/core/GlobalTouch.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/HangarShowcase.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

/// Shows the aircraft of one tab of the collection book in the hall. `_param` lists them, with a `flag` on the first to
/// show.
class PokedexHangar final : public Screen {
    void controlRegister() override {
        strip().onScroll([this] { showArrows(); });
        onTap("btn_left", [this] { turnStrip(-1); });
        onTap("btn_right", [this] { turnStrip(1); });
    }

    /// A drag stops the circling, and the plane circles on once the finger lifts.
    void noticeRegister() override {
        on(Notice::PLANE3D_TOUCH_ENDED, [this] {
            Camera3D* camera = _showcase ? _showcase->camera3D() : nullptr;
            if (camera && camera->camera().actionCount() == 0) camera->setAutoShow(true, Camera3D::showSpeed);
        });
    }

    void onEnter() override {
        for (const Value& entry : _param) {
            if (entry["flag"].toBool()) _current = _entries.size();
            _entries.push_back(entry);
        }
        if (_entries.empty()) return;
        _showcase = widget("pnl_hall").add<HangarShowcase>();
        displayPlaneInfo();
        // The touched card comes first in view, unless the strip ends before the view is full.
        const Vec2 toCurrent{strip().cellBox(int(_current)).x - strip().cellBox(0).x, 0};
        strip().scrollTo(toCurrent);
        showArrows();
    }

    /// The arrows say that more cards lie beyond an end of the strip, and turn it by a view's width.
    void showArrows() {
        constexpr float slack = 2;
        widget("btn_left").setVisible(strip().scrolled().x > slack);
        widget("btn_right").setVisible(strip().scrolled().x < strip().scrollRange().x - slack);
    }

    void turnStrip(int direction) {
        constexpr double glideSeconds = 0.3;
        const Vec2 step{strip().width() * static_cast<float>(direction), 0};
        strip().scrollTo(strip().scrolled() + step, glideSeconds);
    }

    void displayPlaneInfo() {
        const Value& entry = _entries[_current];
        const Row row = PlaneController::getUnitRow(entry["code"].toInt());
        const Value detail{{"code", entry["code"]}, {"type", entry["type"]}};
        PlaneController::createNameBoard(widget("Panel_1"), row);
        onTap("btn_detail", [this, detail] { open("PlaneDetail", {.param = detail}); });
        const bool isCollected = entry["isHasPlane"].toBool();
        _showcase->show(row, isCollected);
        _showcase->lightAsCollected(isCollected);
        strip().setItems(_entries.size(), [this](Widget& cell, int index) { showCard(cell, std::size_t(index)); });
    }

    void showCard(Widget& cell, std::size_t index) {
        const bool isCollected = _entries[index]["isHasPlane"].toBool();
        PlaneCell& card = PlaneCell::in(cell, PlaneCell::TYPE_1).show(_entries[index]["code"].toInt());
        card.refreshNodeGray(!isCollected).refreshSelectedBtn(index == _current);
        if (!isCollected) card.refreshBg();
        // The switch has a sound of its own, and a tap on the card on show says nothing.
        Global::addTouch(card, {.onTap = [this, index] { btnShowInfo(index); }});
    }

    void btnShowInfo(std::size_t index) {
        if (index == _current) return;
        _current = index;
        Music::playEffect("planeSwitch");
        displayPlaneInfo();
    }

    RecyclingTable& strip() { return get<RecyclingTable>("scv_list_plane"); }

    std::vector<Value> _entries;
    std::size_t _current = 0;
    Handle<HangarShowcase> _showcase;
};

const ScreenEntry<PokedexHangar> entry{
    "PokedexHangar", {.layout = "PokedexHangar", .banner = false, .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
