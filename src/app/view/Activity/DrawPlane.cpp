/*
 * Builds two popups for the draw-plane event: a paged list of the planes it features, with a
 * countdown, and the offer of a pack with up to four planes shown. The first unfolds the event's
 * drop string into groups and plane codes, fills a page for each code and keeps arrows and dots in
 * step through showPage. The second finds its event itself, by class and time, and closes once a
 * purchase has been answered.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/PlaneController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/PlaneLottery/PlaneLottery.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Strings.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace ActivityController;

constexpr int pageDots = 4;
constexpr int offeredPlanes = 4;
constexpr Int helpRow = 24;
constexpr Int slotNames[] = {1043, 1044, 1045};

/// A description in lines as wide as the block, each under the indent, so that a long one keeps its place in the
/// steps of the skills.
std::string indentedLines(std::string_view text, const std::string& indent, float width, const TextStyle& style) {
    const auto measure = [&style](std::string_view part) { return measureText(part, style); };
    const float room = width - measure(indent);
    std::string lines;
    // Takes one line's worth per turn, and so relies on Markup::cut taking at least one byte each
    // time. Breaks go between lines; the caller adds the last one.
    while (!text.empty()) {
        const std::size_t taken = Markup::cut(text, room, true, measure);
        if (!lines.empty()) lines += "[/br]";
        lines += indent + std::string(text.substr(0, taken));
        text.remove_prefix(taken);
    }
    return lines;
}

/// The skills of a plane, each further in than the one before.
std::string skillText(const Row& plane, const Label& block) {
    std::string text, indent;
    // Called twice for a skill, after its heading and after its description: the first heading
    // stands at 0 spaces and its text at 4, the second at 8 and 12, the third at 16 and 20.
    const auto grow = [&indent] { indent += "    "; };
    int slot = 0;
    for (const std::string& id : Strings::split(plane["skillList"].toText(), ",")) {
        // Counted before the skip, so a skill without a record still uses up its slot name: with
        // the second missing, the third keeps the third name, though it is indented like a second.
        ++slot;
        const Row skill = SQL::getSkill(id);
        if (!skill || slot > std::ssize(slotNames)) continue;
        text +=
            indent + Colors::span(Colors::var_gold, L(slotNames[slot - 1])) + " " + skill["name"].toText() + "[/br]";
        grow();
        text +=
            indentedLines(PlaneController::calcSkillDes(skill, 1, slot), indent, block.size().width, block.textStyle());
        text += "[/br]";
        grow();
    }
    return text;
}

/// The featured planes of a draw-plane event, a page each, with the time left and the way to the advanced draw.
class ActDrawPlane final : public Screen {
    void controlRegister() override {
        onTap("btn_L", Sound::baseButton, [this] { showPage(_curPage - 1, true); });
        onTap("btn_R", Sound::baseButton, [this] { showPage(_curPage + 1, true); });
        onTap("btn_lottery", Sound::windowOpen, [] { PlaneLottery::btnUpstageManufac(); });
        onTap("btn_close", Sound::windowOpen, [this] { btnClose(); });
        bindHelp("btn_help", Sound::windowOpen, L(111320), helpRow);
        list().setPaged(true);
        // The list counts pages from 0 and showPage from 1. No animation is asked for, since the
        // list already stands on that page.
        list().onPageSettled([this](int page) { showPage(page + 1, false); });
    }

    void onEnter() override {
        _node = getCurAct(_param.optInt(), "DrawPlaneAct");
        for (const Drops::Entry& entry : Drops::parse(getActExtendField(_node)["drawDrop"]).entries) {
            const Row group = SQL::getDropGroups(entry.group);
            // Reads dropItems1, dropItems2 and so on up to the first missing column; a group that
            // isn't found adds nothing.
            for (int column = 1; group && group[fmt::format("dropItems{}", column)].isPresent(); ++column) {
                const Goods goods = Goods::from(group[fmt::format("dropItems{}", column)]);
                if (goods.type == TOOL_TYPE::PLANE) _planes.push_back(goods.code);
            }
        }
        fillList("lsv_1", _planes, [this](Widget& cell, Int code) {
            const Row plane = SQL::getPlane(code);
            PlaneCell::in(cell.widget("img_plane"), PlaneCell::TYPE_8).show(code);
            cell.label("lbl_planename").setText(plane["name"].toText());
            PrintOut::exchange(cell.label("lbl_info"), skillText(plane, cell.label("lbl_info")));
            onTap(cell.widget("img_plane"), Sound::windowOpen, [this, code] {
                open("PlaneDetail", {.param = {{"code", code}}});
            });
        });
        showPage(1, false);
        const Int endTime = getActTimePair(_node).endTime;
        const auto tick = [this, endTime] {
            const Int left = getRestTimeByEndTime(endTime);
            const Int hours = left / 3600, minutes = left / 60 % 60, seconds = left % 60;
            // Seven digits, one for each label: 93784 s is 26 h 3 min 4 s and gives 0260304. The
            // cap at 999 h keeps a longer time from adding a digit and shifting the rest.
            const std::string digits = fmt::format("{:03}{:02}{:02}", std::min<Int>(hours, 999), minutes, seconds);
            const char* names[] = {"fnt_hour1",   "fnt_hour2",   "fnt_hour3",  "fnt_minute1",
                                   "fnt_minute2", "fnt_second1", "fnt_second2"};
            for (std::size_t digit = 0; digit < std::size(names); ++digit)
                label(names[digit]).setText(std::string(1, digits[digit]));
            if (left <= 0) stopEverySecond();
        };
        // Registered before the first tick, so that a tick finding no time left can stop it at
        // once.
        everySecond(tick);
        tick();
    }

    void showPage(int page, bool animated) {
        const int count = static_cast<int>(_planes.size());
        // The upper bound is at least 1 because std::clamp needs its bounds in order. Without
        // planes the page is 1 and both arrows stay hidden.
        _curPage = std::clamp(page, 1, std::max(count, 1));
        if (animated) list().scrollToPage(_curPage - 1, true);
        widget("btn_L").setVisible(_curPage > 1);
        widget("btn_R").setVisible(_curPage < count);
        for (int dot = 1; dot <= pageDots; ++dot)
            image(fmt::format("img_point{}", dot))
                .setPicture(Asset::getCommonImg(fmt::format("PagePoint{}", dot == _curPage ? 1 : 2)));
    }

    RecyclingView& list() { return get<RecyclingView>("lsv_1"); }

    ActId _node;
    std::vector<Int> _planes;
    int _curPage = 1;
};

/// The pack of one red plane, at its event price.
class ActRedPlane final : public Screen {
    void controlRegister() override {
        onTap("pnl_main", Sound::windowClose, [this] { btnClose(); });
        onTap("btn_buy", "propGet", [this] { buy(); });
    }

    void onEnter() override {
        std::optional<Int> event;
        // Takes the first event of the class that is running now and ignores those after it.
        for (const Int id : getActsByClass("DrawPlaneAct"))
            if (!event && isInEffectiveTime(getActTimePair(id))) event = id;
        const Value& record = getActExtendField(event);
        const Goods pack = Goods::from(record["item"].toText() + ",1");
        label("lbl_buy").setText(record["now"].toText());
        label("lbl_before").setText(L(111310, {record["origin"]}));
        ItemCell::in(widget("img_item")).show(pack, {.bigIcon = true});
        const std::vector<Goods> planes = Goods::parseList(SQL::getGiftBag(pack.code)["selectedDrops"]);
        for (int slot = 1; slot <= offeredPlanes; ++slot) {
            Widget& panel = widget(fmt::format("pnl_plane{}", slot));
            // Panels beyond the end of the list are hidden, and planes past the fourth aren't
            // shown.
            panel.setVisible(slot <= std::ssize(planes));
            if (panel.visible()) PlaneCell::in(panel, PlaneCell::TYPE_1).show(planes[slot - 1].code);
        }
    }

    void buy() {
        // The popup stays open until the reply arrives; the notice then goes out before the items
        // are shown.
        send("Activity_ActRedPlane", {}, [this](const Value& reply) {
            Global::UIPushNotice(Notice::RED_PLANE_BUY_SUCCESS);
            SpecialEffects::showItemGot(reply["addItems"]);
            close();
        });
    }
};

const ScreenEntry<ActDrawPlane> drawPlane{"ActDrawPlane", {.layout = "Act_Lottery", .popup = true}};
const ScreenEntry<ActRedPlane> redPlane{"ActRedPlane", {.layout = "Act_RedPlane", .popup = true}};

} // namespace
} // namespace sortie
