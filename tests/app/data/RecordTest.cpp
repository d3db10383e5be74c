/*
 * Writes through the Record setters as player 7, checks the raw Store keys and the getters, then
 * changes gameUid and apkChannel to show which values belong to the player and which to the
 * channel.
 */
#include "app/data/Record.h"
#include "app/sdk/AppData.h"
#include "engine/io/Store.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(Record, KeepsUsersAndChannelsApart) {
    AppData.gameUid = "7";
    Record::setUIHint("Arena");
    Record::setChatIconPos({12.5, 300, 1});
    Record::setNoticeBannedTbl({{"1", {{"2", true}}}});
    Record::setLastRedpointTime(1772452800000);
    Record::setLastPayMethod(2);
    EXPECT_EQ(Store::getText("Chat_icon_pos_7"), "12.5,300,1");
    EXPECT_EQ(Store::getText("Last_redpoint_time7"), "1772452800000");
    EXPECT_EQ(Store::getInt("Arena_hint_ui_7"), 1);
    EXPECT_EQ(Record::getChatIconPos()->x, 12.5);
    EXPECT_TRUE(Record::getNoticeBannedTbl()[1][2]);

    AppData.gameUid = "8";
    EXPECT_EQ(Record::getUIHint("Arena"), 0);
    EXPECT_FALSE(Record::getChatIconPos());
    EXPECT_FALSE(Record::getNoticeBannedTbl());
    // The pay method outlives the change of player; it falls back to 0 only when the channel
    // changes.
    EXPECT_EQ(Record::getLastPayMethod(), 2);
    AppData.apkChannel = "union";
    EXPECT_EQ(Record::getLastPayMethod(), 0);
}

} // namespace
} // namespace sortie
