#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

/// A long list of generated players, as the veteran asks for it, and where each row keeps the player's fields.
struct List {
    const char* message;
    const char* rows;
    const char* fields; // "" when the row holds them itself
    const char* power;
};

constexpr List lists[] = {{"Charts_Rank1", "rankList", "", "totalAttack"},
                          {"ArenaWorldWar_getRank", "rankList", "userInfo", "force"},
                          {"CompeteStage_Info", "groupInfo", "", "force"}};

Value listAt(Server& server, const List& list, std::string_view time) {
    server.setNow(Time::parseIso(time).value());
    Account& veteran = server.account(std::string(Server::veteranUid), "1");
    return server.answer(veteran, list.message, Value::map())[list.rows];
}

struct EveryoneNamed {
    EveryoneNamed(std::string player, std::string guild) { Rivals::nameEveryone(std::move(player), std::move(guild)); }
    ~EveryoneNamed() { Rivals::nameEveryone({}, {}); }
};

// Each sandbox of a process lists the generated players as its own records of them stand, at another time and after
// names were given to everyone, although what a list shows of them is worked out once.
TEST(SandboxListedRivals, ListsShowTheRecordsOfTheirSandboxWhateverOneBeforeListed) {
    const SandboxedClient tables;
    for (const List& list : lists) {
        SCOPED_TRACE(list.message);
        Server earlier({});
        listAt(earlier, list, "2026-03-03T12:00");
        const EveryoneNamed named("WWWWWWWWWWWWWWWW", "mmmmmmmmmmmmmmmm");
        Server later({});
        int rivals = 0;
        for (const Value& row : listAt(later, list, "2026-05-19T07:10")) {
            const Value& shown = *list.fields ? row[list.fields] : row;
            const auto index = Rivals::indexOf(row["uid"].toText());
            if (!index) continue;
            ++rivals;
            const Value& record = later.rival(*index);
            EXPECT_EQ(Codec::urlDecode(shown["name"].toText()), "WWWWWWWWWWWWWWWW");
            EXPECT_EQ(shown["name"], record["name"]);
            EXPECT_EQ(shown["image"], record["image"]);
            EXPECT_EQ(shown[list.power], record["force"]);
        }
        EXPECT_GE(rivals, 10);
    }
}

} // namespace
} // namespace sortie::sandbox
