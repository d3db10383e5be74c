/*
 * Shows a button for each grade from blue to red, keeps the ticked ones in a set, and on
 * confirmation pushes them as a list that the part strengthening panel takes as its new choice.
 */
#include "app/data/Codes.h"
#include "app/manager/core/Screen.h"

#include <set>

namespace sortie {
namespace {

/// Asks which grades of material a part may be fed by itself. It is given, and announces, a list of grades.
class PartChoose final : public Screen {
    void initWidget() override {
        for (const Int grade : _param.toInts()) _ticked.insert(grade);
    }

    void controlRegister() override {
        for (Int grade = ITEM_QUALITY::BLUE; grade <= ITEM_QUALITY::RED; ++grade) {
            // The grade is captured by value, since the loop variable moves on.
            onTap(gradeButton(grade), [this, grade] {
                // erase returns 0 if the grade wasn't ticked, and only then is it inserted, so one
                // line serves both ways.
                if (!_ticked.erase(grade)) _ticked.insert(grade);
                refresh();
            });
        }
        onTap("btn_ok", Sound::windowClose, [this] { btnConfirm(); });
    }

    void refreshUI() override {
        for (Int grade = ITEM_QUALITY::BLUE; grade <= ITEM_QUALITY::RED; ++grade) {
            gradeButton(grade).setBright(!_ticked.contains(grade));
            gradeButton(grade).widget("img_tick").setVisible(_ticked.contains(grade));
        }
    }

    void btnConfirm() {
        // The list comes out ascending and without duplicates, as the set holds it. It may be
        // empty, which means no grade is chosen.
        Value grades = Value::list();
        for (const Int grade : _ticked) grades.push(grade);
        Global::UIPushNotice(Notice::FITTINGCHOOSE_COMPONENT_SUCCESS, grades);
        close();
    }

    Widget& gradeButton(Int grade) { return widget(fmt::format("btn_{}", grade)); }

    std::set<Int> _ticked;
};

const ScreenEntry<PartChoose> entry{"PartChoose", {.layout = "PlanePartsChoose", .popup = true, .noTouchGuard = true}};

} // namespace
} // namespace sortie
