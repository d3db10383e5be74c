#include "app/battle/ActorBoard.h"

#include "app/battle/Algorithm.h"
#include "app/battle/BattleUI.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace sortie {
namespace {

using namespace Battle;

/// The word that says what shaped a change of hit points.
std::string prefixOf(Int tacEfc) {
    switch (tacEfc) {
    case 0: return {};
    case SKILL_BUFF_KUANGBAO: return L(111072) + ' ';
    case SKILL_BUFF_FENSHANG: return L(111073) + ' ';
    case SKILL_BUFF_MIANSI: return L(111133) + ' ';
    case SKILL_BUFF_FANSHANG: return L(111134) + ' ';
    case SKILL_BUFF_HUDUN1:
    case SKILL_BUFF_HUDUN2: return L(111135) + ' ';
    default: return L(111136) + ' ';
    }
}

/// Where the words of a camp's actors start: over the plane's body, clear of its board, which stands behind it.
Vec2 wordStartOf(Int camp) {
    return camp == CAMP_PLAYER ? Vec2{3, -20} : Vec2{3, -65};
}

/// The height of the middle of the board of a place in the actor layer, given where it would be and half its height.
/// Boards keep to the room, and each clears the board of the place behind it, which is nearer the camp's edge.
float boardMiddleAt(Int camp, Int place, float offset, float halfHeight, const BoardRoom& room) {
    constexpr float gap = 4;
    const float toFront = Algorithm::forwardOf(camp);
    float edge = camp == CAMP_PLAYER ? room.bottom : room.top, middle = 0;
    for (int row = PLACE_ROW; row >= rowOf(static_cast<int>(place)); --row) {
        const float wanted = Algorithm::convert2Pos(placeOf(row, colOf(static_cast<int>(place))), camp).y + offset;
        const float least = edge + toFront * (halfHeight + gap);
        middle = toFront * std::max(toFront * wanted, toFront * least);
        edge = middle + toFront * halfHeight;
    }
    return middle;
}

/// A name that one line holds only in small letters is broken in two where it reads largest, and the second line stands
/// above the first: the bars below stay where they were, and the buff strip moves up by as much, so that the name
/// still clears it.
void fitName(Label& name, Widget& buffs) {
    constexpr float smallest = 15;
    if (name.fontSize() * name.textScale() >= smallest) return;
    const std::string whole = name.text();
    const float line = name.height();
    name.setHeight(2 * line);
    std::string best = whole;
    float bestScale = name.textScale();
    for (std::size_t at = whole.find(' '); at != std::string::npos; at = whole.find(' ', at + 1)) {
        std::string broken = whole;
        broken[at] = '\n';
        if (name.setText(broken).textScale() > bestScale) best = broken, bestScale = name.textScale();
    }
    name.setText(best);
    if (best == whole) {
        name.setHeight(line);
        return;
    }
    for (Widget* raised : {static_cast<Widget*>(&name), &buffs}) {
        Placement place = raised->placement();
        place.shift.y += line;
        raised->setPlacement(place);
    }
}

} // namespace

/// A word that rises over a plane: a change of its hit points or shield, or a dodge.
struct ActorBoard::Word {
    std::string text;
    std::string_view font;
    float order;
    float scale = 0.7f;
    double riseSeconds = 0.5;
};

ActorBoard::ActorBoard(Widget& panel, const battle::ReportUnit& unit, const ActorConfig& config)
    : _panel(panel), _blood(panel.widget("img_blood")), _energy(panel.widget("img_energy")), _camp(unit.camp),
      _panelY(unit.camp == CAMP_PLAYER ? -80 : 20) {
    constexpr Int ungraded = 6;
    const bool isMain = unit.type == TARGET_TYPE_1, isPlayer = unit.camp == CAMP_PLAYER;
    panel.reparent(*this);
    panel.setPosition(3, _panelY).setGlobalOrder(GZ_BLOOD + (isMain ? 0.5f : 0));
    const Widget& board = panel.widget("pnl_board");
    _middle = toLocal(board.toWorld(board.size().center()));

    Label& name = panel.label("lbl_name");
    name.setText(config.row["name"].toText()).setTextColor(Colors::ofGrade(config.row["grade"].toInt(ungraded)));
    fitName(name, panel.widget("lsv_buff"));
    panel.image("img_bloodbg").setPicture(Asset::getBloodBg(unit.type));
    panel.image("img_typesbg").setPicture(Asset::getTypeBg(unit.type));
    panel.image("img_main").setVisible(isMain);
    panel.widget("img_full").setVisible(!isPlayer);
    if (Node* bossMark = panel.find("img_boss")) bossMark->setVisible(unit.type == TARGET_TYPE_3);

    Label& planeClass = panel.label("lbl_type");
    PlaneController::showType(planeClass, config.planeType);
    planeClass.setTextColor(isMain ? Colors::p_main : Colors::p_wing);
    setEnergy(0);
}

void ActorBoard::standAt(Int place, const BoardRoom& room) {
    const Widget& board = _panel.widget("pnl_board");
    const float middle = boardMiddleAt(_camp, place, _middle.y, board.height() / 2, room);
    _panel.setY(_panelY + middle - (Algorithm::convert2Pos(place, _camp).y + _middle.y));
}

void ActorBoard::setBlood(double share) {
    _blood.setScaleX(static_cast<float>(share));
}

void ActorBoard::runBloodTo(double share, std::function<void()> onArrival) {
    constexpr double barsPerSecond = 3;
    _blood.stopAllActions();
    _blood.run(sequence(scaleTo(std::abs(_blood.scaleX() - share) / barsPerSecond, static_cast<float>(share), 1),
                        call(std::move(onArrival))));
}

void ActorBoard::setEnergy(double share) {
    _energy.setScaleX(static_cast<float>(share));
}

void ActorBoard::showBuffs(const std::vector<battle::ReportBuff>& buffs) {
    Widget& strip = _panel.widget("lsv_buff");
    strip.removeAllChildren();
    for (const battle::ReportBuff& buff : buffs) {
        Image& cell = strip.addChild(_panel.image("img_buff").cloneAs<Image>());
        cell.setName("img_buffIcon").setVisible(true);
        if (const std::string icon = SQL::getEffect(buff.code)["buffIcon"].toText(); !icon.empty())
            cell.setPicture(Asset::getBuffType(icon));
        else if (buff.code != 0)
            Log::warning("battle: effect {} has no buffIcon", buff.code);
    }
}

void ActorBoard::blinkMainMark() {
    _panel.image("img_main").setVisible(true).run(blink(7, 5));
}

void ActorBoard::playHpWord(const HpChange& change) {
    if (change.hpchange == 0 && change.hdchange == 0) return;
    const std::string prefix = prefixOf(change.tacEfc), amount = std::to_string(change.hpchange);
    if (change.hpchange > 0)
        playWord({prefix + '+' + amount, "GreenVS", 0.01f});
    else if (change.hpchange == 0)
        playWord({prefix + std::to_string(change.hdchange), "BlueVS", 0.04f});
    else if (change.isCrit)
        playWord({prefix + amount, "YellowVS", 0.02f, 1, 0.25});
    else
        playWord({prefix + amount, "RedVS", 0.03f});
}

void ActorBoard::playDodgeWord() {
    playWord({.text = L(1016), .font = "VsSkyblue", .order = 0.05f});
}

void ActorBoard::playWord(const Word& word) {
    // It rises over the plane and drifts on while it fades, so that the next word does not come to rest on top of
    // it; it stands on the actor rather than on the board, which may have moved aside.
    constexpr float rise = 45, drift = 16;
    constexpr double stay = 0.6;
    Label& label = add<BitmapLabel>(word.text, fmt::format("ui/bmfont/{}.fnt", word.font));
    label.setAnchor({0.5, 0.5}).setPosition(wordStartOf(_camp)).setScale(word.scale).setOpacity(0);
    label.setGlobalOrder(GZ_PIAOZI + word.order);
    label.run(sequence(fadeIn(0.2), moveBy(word.riseSeconds, {0, rise}),
                       together(moveBy(stay, {0, drift}), sequence(delay(stay / 2), fadeOut(stay / 2))), removeSelf()));

    std::erase_if(_words, [](const Handle<Node>& queued) { return !queued; });
    if (!_words.empty())
        if (const float gap = _words.back()->y() - label.y() - label.height() / 2; gap < 0)
            for (const Handle<Node>& queued : _words) queued->setY(queued->y() - gap);
    _words.emplace_back(label);
}

} // namespace sortie
