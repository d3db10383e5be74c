#include "sandbox/features/RewardCards.h"

#include "app/controller/ArenaController.h"
#include "app/controller/VictoryRules.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

// What follows a win over another player: the reward cards, and the wording of the taunts.
namespace sortie::sandbox {
namespace {

constexpr Int cardDropGroup = 3900;
constexpr Int largestNonce = 1'000'000'000;

void claimCard(Call& call) {
    const std::optional<Int> nonce = call.hidden["cardNonce"].optInt();
    call.require(nonce && call["cardResult"] == ArenaController::cardResult(*nonce));
    call.hidden.erase("cardNonce");

    // Three different cards lie on the table: the one turned, and two that show what the others would have given.
    const std::vector<Goods> cards = rollGroupApart(call, cardDropGroup, 3);
    call.require(cards.size() == 3);
    give(call, cards[0]);
    call.reply.set("subItems", Value::list({cards[0].toValue()}));
    call.reply.set("otherItems", Value::list({cards[1].toValue(), cards[2].toValue()}));
}

void saveTaunt(Call& call) {
    const Int number = call["code"].toInt();
    call.require(number >= 1 && number <= VictoryRules::TAUNT_PRESETS && !call["content"].text().empty());
    call.reply.set("arenaMessage", call.hidden.edit("arena").edit("taunts").set(number, call["content"]));
}

const Feature feature{"RewardCards", {{"Arena_GetCardOrbitReward", claimCard}, {"Arena_ProvocationPreset", saveTaunt}}};

} // namespace

void offerRewardCards(Call& call) {
    const Int nonce = call.random.between(1, largestNonce);
    call.hidden.set("cardNonce", nonce);
    call.reply.set("arenaRewardRan", nonce);
}

Goods drawRewardCard(Call& call) {
    return rollGroup(call, cardDropGroup).value();
}

} // namespace sortie::sandbox
