/*
 * Opens the discount page of one show, rewrites the server's refresh reply so that it carries a
 * new end time, and checks that both the activity tree and the label already on screen take it
 * over. Replies are altered in the network's fault hook, and the client is advanced after each
 * step so that the page can react.
 */
#include "app/data/ActivityData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Dialogs.h"
#include "app/view/Activity/ActivityParent.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "tests/support/SandboxedClient.h"
#include "tests/support/SentMessages.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int bargainsShow = 240;

// The server may move a sale's end while its page is open, as a refresh on coming back to the game does: the
// countdown follows the end that the tree now holds.
TEST(DiscountPage, TheCountdownFollowsAnEndThatARefreshMoves) {
    SandboxedClient client;
    client.logIn("900");
    ActShow& show = ActivityData.actShow[bargainsShow];
    ASSERT_EQ(show.clientClass, "ActDiscount");
    show.alias = "Bargains";
    ActivityData.actIndexByAlias.insert_or_assign("Bargains", bargainsShow);
    Dialogs::showDialog("ActivityParent", {.param = show.classification});
    client.advance(1);
    ActivityParent::btnGo("Bargains");
    client.advance(1);
    // Found before the refresh and read after it, so the label already on the page has to change
    // its text.
    const auto* countdown = client.stage.scene().find<Label>("lbl_time");
    ASSERT_TRUE(countdown);

    const Int newEnd = PlayerData.KAV_SERVER_TIME + Time::msPerHour;
    client.net->faults = [newEnd](const HttpRequest& request) {
        sandbox::InProcessNet::Fault fault;
        if (contentOf(request, "User_RefreshData").isMap())
            fault.mangle = [newEnd](HttpResponse& reply) {
                // Each level is taken out, changed and then set back into its parent, from the
                // node outwards, so that the encoded body holds the new end.
                Value body = Json::decode(reply.body);
                Value content = body["content"];
                Value player = content["player"];
                Value tree = player["actInfo"];
                Value node = tree[std::to_string(bargainsShow)];
                node.set("timePair", Value(node["timePair"]).set("endTime", newEnd));
                tree.set(std::to_string(bargainsShow), node);
                player.set("actInfo", tree);
                content.set("player", player);
                body.set("content", content);
                reply.body = Json::encode(body);
            };
        return fault;
    };
    client.ask("User_RefreshData");
    client.advance(1.5);
    EXPECT_EQ(ActivityData.actInfo[bargainsShow].timePair.endTime, newEnd);
    // The end is one hour off and 1.5 seconds pass, so about 00:59:58 remains; the last digit is
    // left open.
    EXPECT_TRUE(countdown->text().starts_with("Time left: 00:59:5")) << countdown->text();
}

} // namespace
} // namespace sortie
