#pragma once

#include "app/controller/NoticeController.h"
#include "app/manager/core/Component.h"

namespace sortie {

/// The chat's tab of event notices, with the switch of the chat button and the panel that bans or hides kinds of
/// notice for each audience.
class ChatNotices final : public Component {
public:
    ChatNotices();

    /// Takes the notices that the filter lets through.
    void refreshData() override;
    /// Shows the tab afresh: the filter panel closes, and the chat button lets go of its latest notice.
    void show();

private:
    enum class Mode { none, ban, shown };

    void controlRegister() override;
    void refreshUI() override { refreshUISystem(); }
    void refreshUISystem();
    void showNotice(Widget& cell, const EventNotice& notice);

    void btnOnlyMain();
    void btnBanChoose() { openChoose(Mode::ban); }
    void btnShownChoose() { openChoose(Mode::shown); }
    void openChoose(Mode mode);
    void btnConfirmShownOrBan();
    void createRangeList();
    void touchRangeCell(Int range);
    void refreshEventList();
    void refreshEventCell(Widget& row, const NoticeController::TypeTable::Kind& kind);
    NoticeController::MarkTable noticeChooseTbl() const;

    NoticeController::TypeTable _noticeTypeTbl;
    std::vector<EventNotice> _notices;
    Mode _noticeChooseType = Mode::none;
    Int _curRange = 0;
};

} // namespace sortie
