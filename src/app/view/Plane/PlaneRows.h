#pragma once

#include "app/db/Row.h"
#include "engine/ui/Widgets.h"

namespace sortie {

/// Appends the rows that the info screen, the catalogue card and the attribute list are made of to a column.
class PlaneRows {
public:
    PlaneRows();

    /// Empties the column, and has the calls that follow fill it.
    PlaneRows& restart(Widget& column);
    /// A copy of any template of the layout "PlaneDetailCell".
    Widget& add(std::string_view templateName);

    void addTitle(const std::string& title);
    /// The card, name and held count of a plane, a UAV or a fragment.
    Widget& addTip(Int code, Int type, Int grade);
    /// Shows in a tip how many fragments of a kind are held, of those needed. A false row hides the line.
    static void showProgress(Widget& tip, Row fragment);

    /// How a list of reform levels is worded and coloured.
    struct ReformLook {
        std::string_view colon;
        Color unreached;
    };
    void addReformLevels(const std::vector<std::string>& bonuses, Int reached, const ReformLook& look);
    void addFetter(const std::string& markup, Color color);
    /// Positions count from 1.
    void addSkill(Row skill, Int position, Int researchLv, const std::string& nameSuffix = {});
    void addDescription(const std::string& text);

private:
    Owned<Layout> _templates;
    Handle<Widget> _column;
};

} // namespace sortie
