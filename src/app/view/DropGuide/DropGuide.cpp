/*
 * Lists the places where an item can be had and sends the player to the one tapped. The opening
 * parameter becomes a goods record and a SoughtItem in refreshData, and refreshUI draws the
 * header, the window height and the source rows from them. A tap runs follow, which marks the row
 * and hands the source and the item to GoToTargets. Some destinations also close the guide, and
 * closing pushes a notice to the screens that wait for it.
 */
#include "app/controller/PlaneController.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/DropGuide/GoToTargets.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// Lists where an item can be had, and leads there. It is a popup outside the stack, and `_param` is the item's code
/// or {code, type, needNum, from}, of which only the code is needed.
class DropGuide final : public Screen {
    void controlRegister() override {
        onTap("pnl_main", Sound::windowClose, [this] { btnClose(); });
    }

    void reEnter() override { refresh(); }

    void btnClose() override {
        // After a jump, follow can call this on a guide that is already gone; leaving early keeps
        // the close and the notice from running twice.
        if (removed()) return;
        close();
        Global::UIPushNotice(Notice::DROPGUIDE_REFRESH);
    }

    void refreshData() override {
        // A bare number has no "code" field, so the parameter itself is the fallback: 1200171 and
        // {code: 1200171} give the same goods.
        Goods goods{_param["code"].toInt(_param.toInt()), _param["type"].toInt()};
        // Type 0 means that the caller gave none, and the tables are searched by code for it.
        if (goods.type == 0)
            goods.type = BagController::getItemRecordFromAllTblByCodeType(goods.code).row["type"].toInt();
        _goods = BagController::createItemCellByCode(widget("img_item"), goods, {.tappable = false}).record();
        _item = {.code = goods.code,
                 .curNum = BagController::getItemNumInBagData(goods.code, goods.type),
                 .needNum = _param["needNum"],
                 .from = _param["from"],
                 .isFitting = DropSources::isFitting(_goods.row)};
        _lastTapped.reset();
    }

    void refreshUI() override {
        showHeader();
        const std::vector<DropSource> sources = DropSources::of(_goods.row);
        fitWindowTo(sources.size());
        widget("pnl_empty").setVisible(sources.empty());
        fillList("list", sources,
                 [this](Widget& cell, const DropSource& source, int index) { showSource(cell, source, index); });
    }

    /// A long list ends in part of a row, which shows that it scrolls.
    void fitWindowTo(std::size_t sources) {
        constexpr float rowPitch = 136, fewestRows = 1, mostRows = 4.3f;
        // No sources still leave one row of 136 for the empty panel, 3 give 408, and 10 stop at
        // 4.3 rows, which is 584.8.
        widget("pnl_sources").setHeight(rowPitch * std::clamp<float>(sources, fewestRows, mostRows));
    }

    void showHeader() {
        const Row row = _goods.row;
        const bool isPlane = _goods.goodsType == BagData.GOODS_TYPE_PLANE;
        const bool isFragment = _goods.goodsType == BagData.GOODS_TYPE_PLANEFRAGMENT;
        showGradeName(label("lbl_name"), row);
        label("lbl_own").setText(_item.curNum);
        label("lbl_des")
            .setText(row[row["description"].isAbsent() ? "des" : "description"].toText())
            .setVisible(!isPlane);

        // Only planes and plane fragments of the red grade get the big card, and it takes the
        // place of the icon.
        const bool showsCard = (isPlane || isFragment) && row["grade"] == ITEM_QUALITY::RED;
        widget("img_item").setVisible(!showsCard);
        widget("pnl_plane").setVisible(showsCard);
        // A fragment's row names its plane in planeCode, while a plane is its own item code.
        if (showsCard) showCard(isFragment ? row["planeCode"].toInt() : _item.code);
    }

    void showCard(Int planeCode) {
        const bool isInFormation = PlaneController::isPlaneOn(planeCode);
        PlaneCell& card = PlaneCell::in(widget("pnl_plane"), PlaneCell::TYPE_9);
        card.refreshCell(_goods.row).refreshSelectedBtn(false);
        // A plane in the formation gets the battle mark and a chain count of 0.
        card.refreshChain(isInFormation ? 0 : std::ssize(PlaneController::getPlaneOpenFetters(planeCode)));
        card.setMark("img_battle", isInFormation);
    }

    void showSource(Widget& cell, const DropSource& source, int index) {
        // The growth screens are listed without texts of their own.
        cell.label("txt_name")
            .setText(source.title.empty() ? SQL::getDropGuid(hangarSource)["title"].toText() : source.title);
        cell.label("txt_road").setText(source.des).setVisible(!source.des.empty() && source.des != source.title);
        cell.image("img_source")
            .setPicture(Asset::path("ui/DropGuide/", source.type))
            .setOpacity(source.state ? 255 : 110);
        showStage(cell, source);

        Widget& background = cell.widget("img_aides_bg");
        // Row and button share one action. The source is captured by value because the list of
        // sources is local to refreshUI and ends before any tap.
        for (Widget* target : {&background, &cell.widget("btn_get")})
            Global::addTouch(*target, {.onTap = [this, source, index] { follow(source, index); },
                                       .sound = std::string(Sound::baseButton)});
        // Swallowing the touch keeps a tap on the button from also reaching the row behind it and
        // following the source twice.
        cell.widget("btn_get").setSwallowTouches(true).setEnabled(source.state);
        // An empty _lastTapped differs from every index, so all rows are bright until one is
        // followed.
        background.setBright(index != _lastTapped).setTouchEnabled(source.state);
    }

    static void showStage(Widget& cell, const DropSource& source) {
        const bool isElite = source.type == SOURCE_CODE::JYFB_J;
        const bool isStage = source.state && source.chapter && (isElite || source.type == SOURCE_CODE::PTFB_G);
        cell.widget("pnl_chapter").setVisible(isStage);
        if (!isStage) return;

        const DropSource::Place& place = *source.chapter;
        PrintOut::exchange(cell.label("txt_times"),
                           L(place.hasAttempts() ? 17020 : 17018, {place.leftNum, place.allNum}));
        cell.widget("img_sweep").setVisible(place.starNum >= WarState::WAVE_STAR_MAX);
        const Int mapType = isElite ? WarState::WAR_MAP_TYPE_ELITE : WarState::WAR_MAP_TYPE_NORMAL;
        // Every star is set to shown or hidden, since a recycled cell may still carry those of
        // another stage: with starNum 2, stars 1 and 2 show and the rest hide.
        for (Int star = 1; star <= WarState::WAVE_STAR_MAX; ++star)
            cell.image(fmt::format("img_star{}", star))
                .setPicture(Asset::getChapterStarImg(mapType))
                .setVisible(star <= place.starNum);
    }

    // Taken by value because the reload can replace the touch handler that owns the captured
    // source while this is still running.
    void follow(const DropSource source, int index) {
        _lastTapped = index;
        get<RecyclingView>("list").reload();
        GoToTargets::go(source, _item);
        // Closing comes last, as the jump still reads _item.
        if (GoToTargets::closesGuide(source.type)) btnClose();
    }

    static constexpr Int hangarSource = 402;

    BagController::ItemRecord _goods;
    SoughtItem _item;
    std::optional<int> _lastTapped;
};

const ScreenEntry<DropGuide> entry{"DropGuide", {.layout = "DropGuide", .popup = true}};

} // namespace
} // namespace sortie
