#pragma once

#include "app/db/Row.h"

namespace sortie {

class Component;
class Widget;

/// The main city's button for the current main mission: it leads to the mission's target, or claims its reward.
class MainTaskButton {
public:
    MainTaskButton(Component& city, Widget& button) : _city(city), _button(button) {}

    void setMainTaskBtn();
    void mainTaskBtnMoveIn(int fromFrame = 0);

private:
    void btnMainTask(Row mission);
    void claim(Row mission);
    void showRewardsOf(Row mission);

    Component& _city;
    Widget& _button;
};

} // namespace sortie
