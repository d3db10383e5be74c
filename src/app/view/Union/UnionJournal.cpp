#include "app/controller/UnionLog.h"
#include "app/data/UnionData.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

/// The guild's journal, newest day first. It reads the journal that `Union_GetLog` stored.
class UnionJournal final : public Screen {
    void refreshUI() override {
        constexpr float fontSize = 22, inset = 2;
        const std::string journal = UnionLog::build(UnionData.UnionGetInfoTbl.log);
        PrintOut& text = setMarkup("lbl_log", journal);
        text.init({.width = widget("scv_log").width() - inset, .fontSize = fontSize, .color = Colors::c_white});
        text.setString(journal);
        widget("pnl_empty").setVisible(journal.empty());
    }
};

const ScreenEntry<UnionJournal> entry{"UnionJournal", {.layout = "UnionJournal", .popup = true}};

} // namespace
} // namespace sortie
