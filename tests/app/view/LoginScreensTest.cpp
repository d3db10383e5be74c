/*
 * Drives the server list and the debug console as a player would see them, on a bare stage without
 * a login. The server list tests first fill the global server table, and in one case the list of
 * known roles, because the dialog is opened right afterwards on that data. The console test writes
 * more lines than fit and reads back the rows.
 */
#include "app/manager/core/Screen.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "engine/scene/Stage.h"
#include "tool/DebugConsole.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

Screen& openServerList(int serverCount, Int currentSid) {
    // The ids run from 1 to serverCount and serve as string keys.
    for (int sid = 1; sid <= serverCount; ++sid) AppData.gameServerList[std::to_string(sid)] = "root";
    return *Dialogs::showDialog("ServiceArea", {.param = {{"sid", currentSid}, {"name", "Dawn Patrol"}}});
}

TEST(LoginScreensTest, TheServerListOpensOnTheAccountsRolesWhenItKnowsAny) {
    Stage stage;
    Config.USERLIST.push({{"sid", 3}, {"name", "Ice%20Man"}, {"lv", "12"}, {"head", 4}});
    Screen& screen = openServerList(20, 20);

    EXPECT_TRUE(screen.button("btn_roles").visible());
    EXPECT_FALSE(screen.button("btn_roles").enabled());
    EXPECT_FALSE(screen.widget("list_servers").visible());
    // The stored name is percent-encoded, so "Ice%20Man" has to be decoded for the label.
    EXPECT_EQ(screen.label("list_roles/lbl_name").text(), "Ice Man");
    EXPECT_EQ(screen.label("pnl_last/lbl_state").text(), L(110078));
}

TEST(LoginScreensTest, AnOldServersPageIsScrolledIntoViewAndNoRolesTabLeadsNowhere) {
    Stage stage;
    Screen& screen = openServerList(200, 55);
    EXPECT_FALSE(screen.button("btn_roles").visible());

    const auto& pages = screen.get<RecyclingView>("list_pages");
    // 200 servers in pages of ten make 20 rows, so a twentieth of the content height is one row.
    EXPECT_FLOAT_EQ(pages.contentOffset().y, -2 * pages.contentSize().height / 20);
    EXPECT_TRUE(screen.label("lbl_page").text().ends_with(L(110076, {51, 60})));
}

TEST(LoginScreensTest, AFullConsoleDropsItsOldestLines) {
    Stage stage({750, 720});
    for (int line = 1; line <= 30; ++line) DebugConsole::say(line);

    const std::vector<Widget*> rows = lookUp<Widget>(stage.scene(), "pnl_lines").childWidgets();
    // Of 30 lines the last 27, 4 to 30, remain, followed by one empty row.
    ASSERT_EQ(rows.size(), 28U);
    EXPECT_EQ(rows[0]->label("lbl_line").text(), "4");
    EXPECT_EQ(rows[26]->label("lbl_line").text(), "30");
    EXPECT_EQ(rows[27]->label("lbl_line").text(), "");
}

} // namespace
} // namespace sortie
