#include "app/controller/ExpeditionRules.h"
#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/ExWordViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Expedition/ExpeditionBoard.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int helpRow = 2;
constexpr int lapRewardTab = 1, startRewardTab = 3;
constexpr int rollFrames = 4, rollFramesPerSecond = 16, rollLoops = 3;
constexpr double rollSeconds = .75, missileSeconds = 1;

/// A tool's item, and the name that its widgets end in.
struct Tool {
    Int code;
    std::string_view name;
};
constexpr Tool tools[] = {
    {CNSM_CODE::EXPD_MOVE, "dice"}, {CNSM_CODE::EXPD_STAY, "stayCard"}, {CNSM_CODE::EXPD_CTRL, "wishCard"}};

bool holds(Int tool) {
    return BagController::getToolNumBuyCode(tool) > 0;
}

/// The expedition's board game: the player spends a die or a card, and the pawn walks as the server says.
class Expedition final : public Screen {
    void controlRegister() override {
        bindHelp("btn_help", Sound::windowOpen, L(110338), helpRow);
        onTap("btn_dice", [this] { btnDice(); });
        onTap("btn_stayCard", [this] { btnStayCard(); });
        onTap("btn_wishCard", Sound::windowOpen, [this] { btnWishCard(); });
        for (const Tool& tool : tools)
            onTap(fmt::format("btn_add_{}", tool.name), Sound::windowOpen, [this] { btnBuy(); });
        onTap("btn_rank", Sound::windowOpen, [this] { btnRank(); });
        onTap("btn_reward", Sound::windowOpen, [this] { btnReward(lapRewardTab); });
        onTap("btn_random", [this] { btnRandom(); });
    }

    void noticeRegister() override { refreshOn({Notice::EXPEDITION_BUY_SUCCESS, Notice::BUY_EXPEDITION_SUCCESS}); }

    void onEnter() override {
        ExpeditionRules::seenExpedition();
        _board.emplace(layout());
        const auto placePawn = [this] {
            _board->placePawn(std::max(ExpeditionData.expeditionIdx, ExpeditionData.START_SPOT));
        };
        placePawn();
        widget("pnl_board").whenResized([this, placePawn] { after(0, placePawn); });
        refresh();
        refreshMap();
    }

    void onExit() override {
        // Closed during a move: the goods that it won and has not shown yet show all the same.
        Value owed = Value::list();
        if (_owesStartReward)
            for (const Value& item : _move["startReward"]) owed.push(item);
        if (_owesArrivalGoods)
            for (const Value& item : arrivalGoods(_path.back())) owed.push(item);
        SpecialEffects::showItemGot(owed);
    }

    void addGuide() override { addStepUI("Btn_dice", "img_dice"); }

    void refreshData() override {
        // The check after a move or a redraw whose reply was lost redraws what is shown, with the goods that the
        // server holds; the pawn may have moved too, so the board is read anew and the pawn stands where the server
        // holds it.
        if (!std::exchange(_isBoardLost, false)) return;
        send("Expedition_GetInfo", Value::map(), [this] {
            _board->placePawn(std::max(ExpeditionData.expeditionIdx, ExpeditionData.START_SPOT));
            refresh();
            refreshMap();
        });
    }

    void refreshUI() override {
        for (const Tool& tool : tools)
            label(fmt::format("lbl_{}", tool.name)).setText(BagController::getToolNumBuyCode(tool.code));
        button("btn_random").setText(L(111267, {ExpeditionData.expeditionRefreshTimes}));
    }

    void refreshMap() {
        for (Int number = 1; number <= ExpeditionData.SPOT_COUNT; ++number) {
            _board->setLit(number, false);
            reloadSpotCell(number, _board->spot(number));
        }
    }

    void reloadSpotCell(Int number, Widget& spot) {
        const auto showLandmark = [&](std::string_view picture, Int caption, std::function<void()> action) {
            spot.image("img_kind").setPicture(picture).setVisible(true);
            spot.label("lbl_kind").setText(L(caption));
            onTap(spot, Sound::windowOpen, std::move(action));
        };
        spot.widget("pnl_item").setVisible(false);
        switch (SQL::getExpedition(number)["type"].toInt()) {
        case ExpeditionState::SPOT_START:
            return showLandmark("ui/Journey/start.png", 731011, [this] { btnReward(startRewardTab); });
        case ExpeditionState::SPOT_STORE:
            return showLandmark("ui/Journey/store.png", 731012, [this, number] { btnStore(number); });
        case ExpeditionState::SPOT_REWARD:
            onTap(spot, Sound::windowOpen, [] {});
            if (const auto goods = ExpeditionData.expeditionPoint.find(number);
                goods != ExpeditionData.expeditionPoint.end())
                BagController::createItemCellByCode(spot.widget("pnl_item"), goods->second);
        }
    }

    // ---- Buttons

    void btnDice() {
        if (!holds(CNSM_CODE::EXPD_MOVE)) return btnBuy();
        GuideManager::count(true);
        Dice(ExpeditionData.DICE_ROLL);
    }

    void btnStayCard() {
        if (ExpeditionData.expeditionIdx == ExpeditionData.START_SPOT)
            Message::show(L(111058));
        else if (holds(CNSM_CODE::EXPD_STAY))
            confirm(L(29032), L(110349), [this] { Dice(ExpeditionData.DICE_STAY); });
        else
            confirm(L(29032), L(110351), [this] { btnBuy(); });
    }

    void btnWishCard() {
        if (holds(CNSM_CODE::EXPD_CTRL))
            open("ExpeditionChoose", {.callback = [this](const Value& spots) { Dice(spots.toInt()); }});
        else
            confirm(L(29032), L(110353), [this] { btnBuy(); });
    }

    void btnBuy() { open("ExpeditionBuy"); }
    void btnReward(int tab) { open("ExpeditionReward", {.param = {{"type", tab}}}); }
    void btnStore(Int spot) {
        // A store looked at while the pawn walked gives way to the one that it stops on.
        if (Dialogs::isOpen("ExpeditionStore")) Dialogs::closeDialog("ExpeditionStore");
        open("ExpeditionStore", {.param = spot});
    }

    void btnRank() {
        send("Expedition_GetRank", {{"type", 1}}, [this] { open("ExpeditionRank"); });
    }

    void btnRandom() {
        const Int done = ExpeditionData.expeditionRefreshTimes;
        confirm(L(29032), L(111266, {ExpeditionRules::getRefreshCost(done + 1), done}), [this] {
            send(
                "Expedition_Refresh", Value::map(),
                [this] {
                    _isBoardLost = false;
                    refresh();
                    refreshMap();
                },
                markLost());
        });
    }

    // ---- Moving

    void Dice(Int num) {
        send(
            "Expedition_Dice", {{"num", num}},
            [this](const Value& reply) {
                _isBoardLost = false;
                if (reply["step"].toInt() != 0)
                    DiceAction(reply);
                else if (reply.has("randomReward"))
                    SpecialEffects::showItemGot(reply["randomReward"]);
                else if (ExpeditionRules::isStoreSpot(ExpeditionData.expeditionIdx))
                    btnStore(ExpeditionData.expeditionIdx);
                refresh();
            },
            markLost());
    }

    /// A move or a redraw whose reply never came may have been made.
    Callback markLost() {
        return [this](const Value& refusal) { _isBoardLost = !refusal.isPresent(); };
    }

    void DiceAction(const Value& reply) {
        _move = reply;
        _path = ExpeditionRules::walkTo(ExpeditionData.expeditionIdx, reply["step"].toInt());
        // The start reward shows on the way when the walk passes the start, and at the stop when it ends there.
        const bool passesStart = _path.size() > 2 && std::find(_path.begin() + 1, _path.end() - 1,
                                                               ExpeditionData.START_SPOT) != _path.end() - 1;
        _owesStartReward = passesStart && !_move["startReward"].empty();
        _owesArrivalGoods = true;
        setToolsEnabled(false);

        Image& die = image("img_dice");
        Node& rolling =
            die.addChild(ExWord::createAnimation("effect/", "dice_Action", rollFrames, rollFramesPerSecond, rollLoops));
        rolling.setPosition(die.size().center()).setScale(die.width() / rolling.width());
        after(rollSeconds, [this, &die] {
            die.setPicture(Asset::getDiceImg(std::ssize(_path) - 1));
            _board->setGunFiring(true);
            walkFrom(0);
        });
    }

    /// Walks the rest of the path, from that position in it.
    void walkFrom(std::size_t position) {
        const std::size_t next = position + 1;
        if (next == _path.size()) return arrive(_path.back());
        run(sequence(_board->step(_path[position], _path[next]), call([this, next] {
                         const bool passesStart = _path[next] == ExpeditionData.START_SPOT && next + 1 < _path.size();
                         if (!passesStart || _move["startReward"].empty()) return walkFrom(next);
                         afterMissile([this, next] { collectStartReward(next); });
                     })));
    }

    void collectStartReward(std::size_t position) {
        // Another popup of goods may be open, which would swallow this one together with its callback.
        run(sequence(waitUntil([] { return !Dialogs::isOpen("ItemGot"); }), call([this, position] {
                         _owesStartReward = false;
                         SpecialEffects::showItemGot(_move["startReward"],
                                                     whileAlive([this, position] { walkFrom(position); }), true);
                     })));
    }

    /// What the stop pays: the goods on its spot, or the start reward on the start spot.
    Value arrivalGoods(Int spot) const {
        const Value& goods = _move["randomReward"];
        return goods.empty() && spot == ExpeditionData.START_SPOT ? _move["startReward"] : goods;
    }

    void arrive(Int spot) {
        const Value goods = arrivalGoods(spot);
        _owesArrivalGoods = !goods.empty();
        if (!goods.empty())
            afterMissile([this, goods] {
                _owesArrivalGoods = false;
                SpecialEffects::showItemGot(goods);
            });
        else if (ExpeditionRules::isStoreSpot(spot))
            afterMissile([this, spot] { btnStore(spot); });

        _board->setGunFiring(false);
        setToolsEnabled(true);
        if (_move.has("expeditionPoint")) refreshMap();
    }

    void afterMissile(std::function<void()> function) {
        _board->shot();
        after(missileSeconds, std::move(function));
    }

    void setToolsEnabled(bool isEnabled) {
        for (const Tool& tool : tools) widget(fmt::format("btn_{}", tool.name)).setEnabled(isEnabled);
    }

    std::optional<ExpeditionBoard> _board;
    /// The reply that is being played, and the spots of its move.
    Value _move;
    std::vector<Int> _path;
    /// Goods of that move that are still to be shown.
    bool _owesStartReward = false, _owesArrivalGoods = false;
    /// The reply of the last move or redraw never came.
    bool _isBoardLost = false;
};

const ScreenEntry<Expedition> entry{"Expedition",
                                    {.layout = "Journey", .banner = true, .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
