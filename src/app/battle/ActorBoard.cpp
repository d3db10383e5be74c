#include "app/battle/ActorBoard.h"

#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "app/view/common/PlaneCell.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"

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

} // namespace

/// A word that rises over a plane: a change of its hit points or shield, or a dodge.
struct ActorBoard::Word {
    std::string text;
    std::string_view font;
    float order;
    float scale = 0.7f;
    double riseSeconds = 0.5;
    Vec2 position{10, 30}, anchor{0.5, 0.5};
};

ActorBoard::ActorBoard(Widget& panel, const battle::ReportUnit& unit, const ActorConfig& config)
    : _panel(panel), _blood(panel.widget("img_blood")), _energy(panel.widget("img_energy")) {
    constexpr Int ungraded = 6;
    const bool isMain = unit.type == TARGET_TYPE_1, isPlayer = unit.camp == CAMP_PLAYER;
    panel.reparent(*this);
    panel.setPosition(3, isPlayer ? -80 : 20).setGlobalOrder(GZ_BLOOD + (isMain ? 0.5f : 0));

    panel.label("lbl_name").setText(config.row["name"].toText());
    panel.label("lbl_name").setTextColor(Colors::ofGrade(config.row["grade"].toInt(ungraded)));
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
        playWord({prefix + '+' + amount, "GreenVS", 0.01f}, _hpWords);
    else if (change.hpchange == 0)
        playWord({prefix + std::to_string(change.hdchange), "BlueVS", 0.04f}, _hpWords);
    else if (change.isCrit)
        playWord({prefix + amount, "YellowVS", 0.02f, 1, 0.25}, _hpWords);
    else
        playWord({prefix + amount, "RedVS", 0.03f}, _hpWords);
}

void ActorBoard::playDodgeWord() {
    playWord({.text = L(1016), .font = "VsSkyblue", .order = 0.05f, .position = {104, 70}, .anchor = {1, 0.5}},
             _dodgeWords);
}

void ActorBoard::playWord(const Word& word, WordQueue& queue) {
    // It drifts on while it stays, so that the next word does not come to rest on top of it.
    constexpr float rise = 45, drift = 36;
    constexpr double stay = 0.6;
    Label& label = _panel.add<BitmapLabel>(word.text, fmt::format("ui/bmfont/{}.fnt", word.font));
    label.setAnchor(word.anchor).setPosition(word.position).setScale(word.scale).setOpacity(0);
    label.setGlobalOrder(GZ_PIAOZI + word.order);
    label.run(sequence(fadeIn(0.2), moveBy(word.riseSeconds, {0, rise}),
                       together(moveBy(stay, {0, drift}), sequence(delay(stay / 2), fadeOut(stay / 2))), removeSelf()));

    std::erase_if(queue, [](const Handle<Node>& queued) { return !queued; });
    if (!queue.empty())
        if (const float gap = queue.back()->y() - label.y() - label.height() / 2; gap < 0)
            for (const Handle<Node>& queued : queue) queued->setY(queued->y() - gap);
    queue.emplace_back(label);
}

} // namespace sortie
