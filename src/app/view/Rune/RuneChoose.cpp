#include "app/controller/RuneController.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

constexpr Int allGrades = RuneController::allRuneGrades;

/// Chooses the runes to feed by grade. Opened with the feedable runes as a list of {id, grade}; what it chose goes out
/// in RUNE_CHOOSE_SUCCESS. A chosen button looks unlit, and the choice outlasts the popup.
class RuneChoose final : public Screen {
    void controlRegister() override {
        for (Int grade = 1; grade <= allGrades; ++grade)
            onTap(fmt::format("btn_{}", grade), Sound::baseButton, [this, grade] { btnChoose(grade); });
        onTap("btn_confirm", Sound::windowClose, [this] { btnConfirm(); });
    }

    void onEnter() override {
        for (Int grade = 1; grade <= allGrades; ++grade) showState(grade);
    }

    static bool isChosen(Int grade) { return RuneController::isGradeChosen(grade); }

    void showState(Int grade) { button(fmt::format("btn_{}", grade)).setBright(!isChosen(grade)); }

    /// The stored states are the looks.
    void btnChoose(Int grade) {
        RuneController::toggleGrade(grade);
        for (Int each = 1; each <= allGrades; ++each) showState(each);
    }

    /// Exactly the runes of the grades that are shown as chosen.
    Value m_data() const {
        Value chosen = Value::list();
        for (const Value& rune : _param) {
            if (isChosen(rune["grade"].toInt())) chosen.push(rune["id"]);
        }
        return chosen;
    }

    void btnConfirm() {
        const Value chosen = m_data();
        close();
        Global::UIPushNotice(Notice::RUNE_CHOOSE_SUCCESS, chosen);
    }
};

const ScreenEntry<RuneChoose> entry{"RuneChoose", {.layout = "PlaneRuneChoose", .popup = true}};

} // namespace
} // namespace sortie
