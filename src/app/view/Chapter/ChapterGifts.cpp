// The three popups that hand out the campaign's chests.
#include "app/controller/ChapterController.h"
#include "app/controller/WarController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

#include <fmt/format.h>

namespace sortie {
namespace {

constexpr std::string_view CLAIM_SOUND = "propGet";

/// The three widgets of which one shows how a gift stands.
struct ClaimWidgets {
    const char *notDone, *get, *claimed;

    // Each line tests for a different state, so exactly one widget shows: a claimable chest shows
    // `get` and hides the other two.
    void show(Widget& screen, ChestState state) const {
        screen.widget(notDone).setVisible(state == ChestState::locked);
        screen.widget(get).setVisible(state == ChestState::claimable);
        screen.widget(claimed).setVisible(state == ChestState::claimed);
    }
};

/// The chest behind a little boss. `_param` is {`code`} of its wave.
class ChapterPassGift final : public Screen {
    static constexpr ClaimWidgets WIDGETS{"img_notDone", "btn_get", "img_alreadyGet"};
    static constexpr Int LESSON_ROWS_OF_PLANE_REVEAL = 3;

    void initWidget() override {
        // The wave code is resolved once into a section index and a wave number. refreshUI needs
        // both to ask for the chest's state, while the claim request still sends the original
        // code.
        _place = WarController::getIndexInNormalData(_param["code"].toInt());
        // Kept for the life of the popup, so that claimed() and handOver() show the same gifts as
        // were listed before the claim.
        _gifts = WarController::getInstancePassGift(WarController::getNormalData(_place.index, _place.wave));
        label("lbl_title").setText(L(110523));
        label("lbl_condition").setText(L(1701001, {_place.wave}));
        for (const Goods& gift : _gifts) addGift(gift);
    }

    void addGift(const Goods& gift) {
        Widget& holder = get<ListView>("lsv_gift").pushItem(makeNode<Widget>());
        // Planes get a card that opens their details when tapped; other gifts are drawn as plain
        // items.
        if (gift.type != TOOL_TYPE::PLANE) {
            ItemCell::in(holder).show(gift);
            return;
        }
        PlaneCell& card = PlaneCell::in(holder, PlaneCell::TYPE_1).show(gift.code);
        PlaneController::checkPlaneLinkVisible(card);
        card.onTap([this, gift] { open("PlaneDetail", {.param = {{"code", gift.code}}}); });
    }

    void controlRegister() override {
        onTap(WIDGETS.get, CLAIM_SOUND, [this] {
            send("War_InstancePassGiftGet", {{"code", _param["code"]}}, [this] { claimed(); });
        });
    }

    void addGuide() override { addStepUI("Btn_get", WIDGETS.get); }

    void refreshUI() override {
        // The state may be absent. The widgets and the condition text then treat the chest as
        // locked.
        const auto state = WarController::getChestPassState(_place.wave, WarController::getNormalData(_place.index));
        WIDGETS.show(*this, state.value_or(ChestState::locked));
        // What opens the chest is said only while it is shut.
        widget("lbl_condition").setVisible(state.value_or(ChestState::locked) == ChestState::locked);
        // The chest lesson cannot be played on a chest that is not there to claim: it takes up again from the city.
        if (state != ChestState::claimable && GuideManager::getDialogName() == name() &&
            GuideManager::getUIName() == "Btn_get")
            GuideManager::cameToNothing();
    }

    void claimed() {
        GuideManager::count();
        // The projection compares the gifts by type, so one plane among them is enough. Without a
        // plane the gifts are handed over at once; with one, the reveal is opened first and
        // handOver waits for its callback.
        if (std::ranges::find(_gifts, TOOL_TYPE::PLANE, &Goods::type) == _gifts.end()) return handOver(false);
        open("GetPlane", {.param = {{"giftList", Goods::toList(_gifts)}}, .callback = [this] { handOver(true); }});
    }

    void handOver(bool afterPlaneReveal) {
        SpecialEffects::showItemGot(_gifts);
        Global::UIPushNotice(Notice::INSTANCE_GIFT_SUCCESS);
        // These extra lesson rows are counted only when the reveal was shown, on top of the one
        // count made in claimed().
        if (afterPlaneReveal) GuideManager::count(false, LESSON_ROWS_OF_PLANE_REVEAL);
        close();
    }

    WavePlace _place;
    std::vector<Goods> _gifts;
};

/// A star chest, with its gift for everybody and its gift for VIPs. `_param` is {`sectionSerial`, `star`}.
class ChapterStarGift final : public Screen {
    struct Part {
        // Both the number sent with the claim and the mark by which giftsOf and stateOf tell the
        // two parts apart.
        Int type;
        // A format pattern for the slot widgets: slot 1 is "img_icon1" in the normal part and
        // "img_icon1_0" in the VIP part.
        const char* slotName;
        ClaimWidgets widgets;
    };
    static constexpr Part NORMAL{1, "img_icon{}", {"img_notNormalDone", "btn_get", "img_alreadyGet"}};
    static constexpr Part VIP{2, "img_icon{}_0", {"img_notVipDone", "btn_getVIP", "img_alreadyGetVIP"}};
    static constexpr std::size_t SLOTS = 4;
    // Used for the label only. The level that stateOf demands comes from the chest's own row.
    static constexpr Int VIP_LEVEL_SHOWN = 3;

    void initWidget() override {
        // A pointer and not a copy, so stateOf sees the section's current star count at each
        // refresh. It is null until this line runs, and the record must outlive the popup.
        _section = &WarController::getNormalData(_param["sectionSerial"].toInt());
        _chest = SQL::getInstanceStarGift(_section->map, _section->section, _param["star"]);
        const Int stars = _chest["starNum"].toInt();
        using WarController::STAR_CHESTS;
        // Any star count other than the first two thresholds gets the third title.
        label("lbl_title").setText(L(stars == STAR_CHESTS[0] ? 17028 : stars == STAR_CHESTS[1] ? 17024 : 17025));
        label("Text_13").setText(stars);
        label("BitmapFontLabel_1").setText(L(110606) + std::to_string(VIP_LEVEL_SHOWN));
        for (const Part& part : {NORMAL, VIP}) fillSlots(part);
    }

    void fillSlots(const Part& part) {
        const std::vector<Goods> gifts = giftsOf(part);
        for (std::size_t slot = 0; slot < SLOTS; ++slot) {
            // The pattern comes from a Part at run time, hence fmt::runtime. Slots count from 0
            // here but from 1 in the layout.
            Widget& holder = widget(fmt::format(fmt::runtime(part.slotName), slot + 1));
            holder.setVisible(slot < gifts.size());
            // Visibility doubles as the bounds check: with two gifts, slots 3 and 4 are hidden and
            // `gifts` is not indexed for them.
            if (holder.visible()) ItemCell::in(holder).show(gifts[slot]);
        }
    }

    void controlRegister() override {
        // `part` refers into a temporary list that ends with the loop, so the handler has to
        // capture a copy.
        for (const Part& part : {NORMAL, VIP}) onTap(part.widgets.get, CLAIM_SOUND, [this, part] { claim(part); });
    }

    void addGuide() override { addStepUI("Guide_Gift_Get", NORMAL.widgets.get); }

    void refreshUI() override {
        for (const Part& part : {NORMAL, VIP}) part.widgets.show(*this, stateOf(part));
    }

    std::vector<Goods> giftsOf(const Part& part) const {
        return (part.type == VIP.type ? WarController::getInstanceVipGift
                                      : WarController::getInstanceNormalGift)(_chest);
    }

    ChestState stateOf(const Part& part) const {
        const bool isVip = part.type == VIP.type;
        // The order of the tests matters. Too few stars lock both parts; then a recorded claim
        // wins over the VIP test, so a gift already taken does not turn back to locked. With
        // enough stars, no claim yet, a demand of VIP 5 and a player at 3, the normal gift is
        // claimable and the VIP gift locked.
        if (_section->curSectionStars < _chest["starNum"].toInt()) return ChestState::locked;
        if ((isVip ? WarData.instanceStarVipGifts : WarData.instanceStarNormalGifts)[_chest.id()] == 1)
            return ChestState::claimed;
        return isVip && _chest["vip"].toInt() > PlayerData.vipLv ? ChestState::locked : ChestState::claimable;
    }

    void claim(const Part& part) {
        // Decided before the request, as the claim itself changes the states. With both gifts
        // claimable, taking one leaves the popup open for the other; taking that second one finds
        // the first already claimed, so the popup closes. If only one was claimable to begin with,
        // it closes after that claim.
        const bool staysOpen = stateOf(NORMAL) == ChestState::claimable && stateOf(VIP) == ChestState::claimable;
        send("War_InstanceStarGiftGet", {{"code", _chest.id()}, {"type", part.type}}, [this, part, staysOpen] {
            GuideManager::count();
            SpecialEffects::showItemGot(giftsOf(part));
            refresh();
            Global::UIPushNotice(Notice::INSTANCE_GIFT_SUCCESS);
            if (!staysOpen) close();
        });
    }

    const SectionRecord* _section = nullptr;
    Row _chest;
};

/// All that waits in the chests of the section {`sectionSerial`}, or of every open one. `_callback` runs on closing.
class ChapterReward final : public Screen {
    static constexpr std::size_t CELLS_IN_A_ROW = 4;

    void controlRegister() override {
        onTap("btn_getall", CLAIM_SOUND, [this] { claimAll(); });
    }

    void refreshUI() override {
        const auto gifts = ChapterController::waitingGifts(_param["sectionSerial"].optInt());
        showGifts(widget("pnl_chapter"), gifts.pass);
        showGifts(widget("pnl_star"), gifts.star);
        button("btn_getall").setEnabled(!gifts.pass.empty() || !gifts.star.empty());
    }

    /// In up to two rows, which grow beyond the panel once both are full.
    static void showGifts(Widget& panel, const std::vector<Goods>& gifts) {
        // The upper row takes four gifts, or half of them rounded up if that is more. 3 gifts give
        // 3 and 0, 6 give max(4, 3) = 4 and 2, and 11 give max(4, 6) = 6 and 5. The outer min
        // keeps the iterator inside the list.
        const auto upperEnd = gifts.begin() + std::min(gifts.size(), std::max(CELLS_IN_A_ROW, (gifts.size() + 1) / 2));
        showRewards(panel.widget("pnl_upper"), std::vector(gifts.begin(), upperEnd));
        showRewards(panel.widget("pnl_lower"), std::vector(upperEnd, gifts.end()));
        panel.widget("pnl_lower").setVisible(upperEnd != gifts.end());
        panel.widget("lbl_empty").setVisible(gifts.empty());
    }

    void claimAll() {
        // Zeros stand for no particular section and are sent when the popup was opened without
        // one.
        Value scope{{"map", 0}, {"section", 0}};
        if (const auto index = _param["sectionSerial"].optInt()) {
            const SectionRecord& section = WarController::getNormalData(*index);
            scope = {{"map", section.map}, {"section", section.section}};
        }
        send("War_InstanceAllGiftGet", scope, [this](const Value& reply) {
            Global::UIPushNotice(Notice::INSTANCE_GIFT_SUCCESS);
            Global::UIPushNotice(Notice::CHAPTER_BTNREWARD_REFRESH);
            // Closing comes first, so the items appear over whatever lies beneath the popup. They
            // are taken from the reply and not from the list drawn earlier.
            btnClose();
            SpecialEffects::showItemGot(reply["addItems"]);
        });
    }

    // Not in `onExit`, which also runs at logout: the callback may start a fight.
    void btnClose() override {
        // Copied to a local first, because close() may end the dialog and its members with it. The
        // callback runs last, after the popup is closed and the notice is out.
        const Callback onClosed = _callback;
        close();
        Global::UIPushNotice(Notice::CHAPTER_REWARD_CLOSE);
        onClosed();
    }
};

// The first name is the one by which a screen is opened; the layout has a name of its own, and the
// two differ for all three popups.
const ScreenEntry<ChapterPassGift> passEntry{"ChapterPassGift",
                                             {.layout = "ChapterBoxPass", .popup = true, .chatButton = false}};
const ScreenEntry<ChapterStarGift> starEntry{"ChapterStarGift",
                                             {.layout = "ChapterBoxStar", .popup = true, .chatButton = false}};
const ScreenEntry<ChapterReward> rewardEntry{"ChapterReward",
                                             {.layout = "Chapter_Reward", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
