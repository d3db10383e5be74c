/*
 * Fills one stage panel with a plane, in a view chosen by the parameters that the screen is opened
 * with. Everything happens once, on entry: the code and view are read, and one of three helpers
 * builds the scene inside `pnl_stage`. Only the airport view goes on listening afterwards, for a
 * notice that starts the engines.
 */
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/Airport.h"
#include "app/view/common/HangarShowcase.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/WinController.h"
#include "tools/drive/Command.h"

namespace sortie {
namespace {

/// Shows the plane `code` in the 3D `view`: "showcase" (with its `escorts`), "hangar" or "airport".
class ViewGallery final : public Screen {
    void onEnter() override {
        Widget& stage = widget("pnl_stage");
        const Int code = _param["code"].toInt();
        if (_param["view"].text() == "showcase") {
            WinController::addPlaneModelToPanel(stage, code, {.centred = true, .escorts = _param["escorts"].toInts()});
        } else if (_param["view"].text() == "hangar") {
            // The hangar takes the plane's database row, where the other two views take the bare
            // code.
            stage.add<HangarShowcase>().show(SQL::getPlane(code));
        } else {
            // Any view that is neither of the two above ends up here, a misspelt one included.
            Airport::addTo(stage, "ViewGallery", code);
            // Looks the airport up when the notice arrives instead of capturing it here.
            on("RUN_ENGINES", [] { Airport::current()->plane3D()->startShicheAni(); });
        }
    }
};

const ScreenEntry<ViewGallery> entry{"ViewGallery", {.layout = "view_gallery", .footer = false}};

const drive::JourneyScreens onlyInJourneys{"ViewGallery"};

} // namespace
} // namespace sortie
