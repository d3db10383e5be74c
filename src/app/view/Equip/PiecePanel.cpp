/*
 * Shows one piece with its present and next figures, the cost of a step and the toasts after it,
 * for the panels built on this base. refreshData copies the piece, and masterLv takes the plane's
 * id from that copy. showFigures also stores the preview's texts, which showMessageBox toasts
 * later, so the toasts have to come before the figures are drawn for another step. sendStep
 * carries the request and compares the master level on both sides of the reply.
 */
#include "app/view/Equip/PiecePanel.h"

#include "app/controller/PlaneController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/util/SpriteAction.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr double blinkSeconds = 1.5;
constexpr int blinks = 3, sweepFrames = 11, sweepRate = 12;

} // namespace

PiecePanel::PiecePanel(std::string_view layoutName, Int equipId, Int masterKind)
    : Component(layoutName), _curEquipId(equipId), _masterKind(masterKind) {}

void PiecePanel::refreshData() {
    // When the piece can't be found, the copy from the last refresh stays, and the two lines below
    // go on working from it.
    if (const Equipment* piece = EquipController::getEquipInfoById(_curEquipId)) _onlineData = *piece;
    _localData = SQL::getEquip(_onlineData.code);
    // Without a known cap the present level counts as the cap.
    _maxLv = EquipController::getEquipMaxLv(_onlineData).value_or(_onlineData.lv);
}

void PiecePanel::refreshAfterStep() {
    refresh();
    for (Widget* row : widget("lsv_attr").childWidgets()) {
        if (!row->visible()) continue;
        SpriteAction::setBlinkOnce(row->label("lbl_attr_add"), blinkSeconds, blinks);
        TaskCodeHelp::runPlistAni(row->widget("pnl_sweep"), "jungong1", sweepFrames, sweepRate,
                                  {.loops = 1, .scale = {2, 0.8f}});
    }
}

void PiecePanel::showFigures(const EquipInfo::Growth& present, const std::optional<Preview>& next) {
    showGradeName(label("lbl_equip_name"), _localData);
    setMarkup("lbl_lv", present.level);
    widget("img_lv_arrow").setVisible(next.has_value());
    widget("lbl_lv_add").setVisible(next.has_value());
    if (next) label("lbl_lv_add").setText(next->level).setTextColor(next->levelColor);

    // Before its first reform a piece has no figures, but the player should see which ones it will get.
    std::vector<EquipInfo::AttrLine> lines = present.lines;
    if (lines.empty() && next) {
        lines = EquipInfo::getAttrDesList(EquipInfo::getCurAttrDesTbl(next->attributes));
        for (EquipInfo::AttrLine& line : lines) line.attr = line.textIn({});
    }

    _messageBox.clear();
    std::size_t index = 0;
    for (Widget* row : widget("lsv_attr").childWidgets()) {
        // Lines fill the rows from the top. With two lines and four rows, the last two rows are
        // hidden; lines beyond the last row are dropped.
        row->setVisible(index < lines.size());
        if (index >= lines.size()) continue;
        const EquipInfo::AttrLine& line = lines[index++];
        row->label("lbl_attr_des").setText(line.name + "：");
        PrintOut::exchange(row->label("lbl_attr_pre"), "+" + line.attr);
        row->widget("pnl_next").setVisible(next.has_value());
        if (!next) continue;
        const std::string raised = "+" + line.textIn(next->attributes);
        row->label("lbl_attr_add").setText(raised);
        _messageBox.push_back(line.name + raised);
    }
}

void PiecePanel::showCost(Int gold) {
    // Exactly enough gold stays green, which matches checkGold: a cost of 500 passes with 500 in
    // hand.
    label("lbl_cost_num")
        .setText(std::to_string(gold))
        .setTextColor(gold > PlayerData.gold ? Colors::var_red : Colors::var_green);
}

void PiecePanel::showMaterial(std::string_view holder, int number, const Goods& needed, Int owned,
                              std::function<void()> onTapped) {
    Widget& slot = widget(holder);
    slot.setVisible(true);
    ItemCell::in(slot.widget("pnl_item")).show(needed, {.count = ""}).onTap(std::move(onTapped));
    const Color color = owned < needed.num ? Colors::var_red : Colors::var_white;
    // For number 2 the labels are lbl_21 and lbl_22; owning 3 of 5 gives "3" and "/5", both in
    // red.
    slot.label(fmt::format("lbl_{}1", number)).setText(std::to_string(owned)).setTextColor(color);
    slot.label(fmt::format("lbl_{}2", number)).setText(fmt::format("/{}", needed.num)).setTextColor(color);
}

bool PiecePanel::checkGold(Int cost) {
    if (cost <= PlayerData.gold) return true;
    openPopup("DropGuide", {.param = {{"code", ATTR_CODE::GOLD}, {"type", TOOL_TYPE::ATTR}}});
    return false;
}

void PiecePanel::sendStep(std::string_view message, Value content, std::function<void(const Value&)> onReply) {
    // The level is captured while the request is made, before onReply can change anything, so the
    // comparison afterwards sees what this step brought.
    send(message, content.set("equipId", _curEquipId), [this, onReply, before = masterLv()](const Value& reply) {
        onReply(reply);
        if (masterLv() != before) open("StrengthMasterAni", {.param = _onlineData.planeId, .extparam = _masterKind});
    });
}

void PiecePanel::showResult(std::string_view text, int line, bool highlight) {
    Message::show(text, {.area = Message::resultArea(), .withImage = highlight, .kind = line});
}

void PiecePanel::showMessageBox() {
    int line = 0;
    // The exchange empties the box, so a second call shows nothing until showFigures fills it
    // again. Lines count from 1.
    for (const std::string& text : std::exchange(_messageBox, {})) showResult(text, ++line);
}

Int PiecePanel::masterLv() const {
    return PlaneController::getMasterLv(_masterKind, PlaneData.find(_onlineData.planeId));
}

} // namespace sortie
