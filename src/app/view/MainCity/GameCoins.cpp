#include "app/view/MainCity/GameCoins.h"

#include "app/data/PlayerData.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {

void showGameCoins(Widget& root, bool pulse) {
    const std::pair<std::string_view, std::string> figures[] = {
        {"lbl_oil1", std::to_string(PlayerData.oil)},
        {"lbl_oil2", std::to_string(PlayerData.maxOil)},
        {"lbl_spy1", std::to_string(PlayerData.energy)},
        {"lbl_spy2", std::to_string(PlayerData.maxSpy)},
        {"lbl_gold", ExWord::bigIntegerFormat(PlayerData.gold)},
        {"lbl_diamond", ExWord::bigIntegerFormat(PlayerData.diamond)},
    };
    for (const auto& [name, text] : figures) {
        Label& figure = root.label(name);
        if (figure.text() == text) continue;
        figure.setText(text);
        if (pulse) TaskCodeHelp::showResChangeAni(figure);
    }
}

} // namespace sortie
