#include "app/controller/VictoryRules.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

/// Lets the player word the quick taunts of the win screen. Every accepted change is saved at once.
class ProvocationPreset final : public Screen {
    void initWidget() override {
        for (int number = 1; number <= VictoryRules::TAUNT_PRESETS; ++number)
            ExWord::editHandler(get<EditBox>("edit_preset" + std::to_string(number)), VictoryRules::TAUNT_WIDTH / 2,
                                VictoryRules::tauntPreset(number),
                                [number](const std::string& text) { btnAdd(number, text); });
    }

    /// The reply tells the win screen, even when this has closed before it came.
    static void btnAdd(int number, const std::string& text) {
        if (text.empty()) return;
        Requests::send("Arena_ProvocationPreset", {{"code", number}, {"content", Codec::urlEncode(text)}});
    }
};

const ScreenEntry<ProvocationPreset> entry{"ProvocationPreset",
                                           {.layout = "Provocation", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
