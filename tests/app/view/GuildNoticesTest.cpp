/*
 * Stores an overlong notice in every guild of the sandbox server, then opens the guild hall, the
 * join list and the quick join panel and checks that each shows a shortened, readable text. The
 * notices must be written before the client asks for the guild data, since the request is what
 * brings them to the screens.
 */
#include "app/data/PlayerData.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/core/Codec.h"
#include "engine/scene/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingView.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// A notice of 100,000 letters, as another client could write it to a server that lets it through.
void writeLongNotices(SandboxedClient& client) {
    // Nine bytes are added at a time, so the loop stops at 100,008, after 11,112 rounds.
    std::string notice;
    while (notice.size() < 100'000) notice += "Fly high ";
    Value& guilds = client.server().world().edit("guilds");
    // The ids are collected first so that no guild is edited while the entries are being walked.
    std::vector<std::string> ids;
    for (const auto& [id, guild] : guilds.entries()) ids.push_back(id.toText());
    for (const std::string& id : ids) guilds.edit(id).set("notice", Codec::urlEncode(notice));
}

// Only queues the touch; the caller has to advance the client before looking at the result.
void tap(Widget& button) {
    stage().input().touchDown(button.screenBox().center());
    stage().input().touchUp(button.screenBox().center());
}

/// The notice is cut short, and what is left reads at about its own size inside its box.
void expectFits(const Label& notice, std::string_view place) {
    // The ellipsis proves the cut, the size and scale limits rule out squeezing a long text into
    // the box by shrinking it, and the height check allows one unit for rounding.
    EXPECT_TRUE(notice.text().ends_with(PlayerText::ellipsis)) << place;
    EXPECT_LT(notice.text().size(), 1000U) << place;
    EXPECT_GT(notice.textScale(), 0.75F) << place;
    EXPECT_LE(notice.textSize().height * notice.textScale(), notice.screenBox().height + 1) << place;
}

TEST(GuildNotices, AVeryLongNoticeIsCutToWhatTheHallShows) {
    SandboxedClient client;
    client.logIn("900");
    writeLongNotices(client);
    client.ask("Union_GetInfo", {{"guildId", client.account().player["guildId"]}});
    Dialogs::showDialog("Union");
    client.advance(1);
    expectFits(Dialogs::find("Union")->label("lbl_notice"), "hall");
}

TEST(GuildNotices, AVeryLongNoticeIsCutInTheJoinListAndTheQuickJoinKeepsItsButtons) {
    SandboxedClient client;
    client.logIn("5001");
    writeLongNotices(client);
    client.ask("Union_GetList");
    Dialogs::showDialog("UnionJoin");
    client.advance(1);
    Screen& join = *Dialogs::find("UnionJoin");
    // The list recycles its cells, so the first row is asked for by index after the dialog has
    // been advanced.
    Widget* row = join.get<RecyclingView>("list_join").cellAt(0);
    ASSERT_TRUE(row);
    expectFits(row->label("lbl_notice"), "row");

    PlayerData.lv = 45;
    tap(join.button("btn_fajoin"));
    client.advance(1);
    Widget& panel = join.widget("pnl_fastjoin");
    ASSERT_TRUE(panel.visible());
    expectFits(panel.label("lbl_notice"), "quick join");
    // A notice that stretched the panel could push this button past the screen's edge, to a
    // negative y.
    EXPECT_GE(panel.button("btn_fastjoin").screenBox().y, 0);
}

} // namespace
} // namespace sortie
