/*
 * Loads a shared background by using the enum value as an index into a table of layout names. The
 * boss background also starts a staggered fade before the caller takes ownership of the layout.
 */
#include "app/manager/core/CommonBg.h"

#include "engine/scene/Actions.h"

namespace sortie::CommonBg {
namespace {

// In the order of `Background`.
constexpr std::string_view layouts[] = {"",
                                        "commonbg",
                                        "commonbgBlack",
                                        "commonBgBoss",
                                        "FormationMain_bg",
                                        "commonbg_Act",
                                        "commonbgair",
                                        "commonbg_Act3"};

// The boss background lights up layer by layer, each a little brighter than the one before.
void fadeInLayers(Layout& layout) {
    constexpr double step = 5.0 / 18;
    constexpr int firstPercent = 25, percentStep = 15;
    int index = 0;
    for (const char* name : {"Image_bg10", "Image_bg20", "Image_bg40", "Image_bg60", "Image_bg100", "Image_bg100bg"}) {
        // Integer division drops the fraction: the first layer ends at 255 * 25 / 100 = 63, the
        // second at 102, and the sixth at the full 255.
        const int finalOpacity = 255 * (firstPercent + percentStep * index) / 100;
        // A layer's delay ends as the previous layer's fade-in does: index 2 starts after 2 *
        // 5/18, about 0.56 seconds.
        layout.widget(name).setOpacity(0).run(sequence(delay(index * step), fadeIn(step), fadeTo(step, finalOpacity)));
        ++index;
    }
}

} // namespace

Owned<Layout> create(Background type) {
    Owned<Layout> layout = Layout::load(layouts[static_cast<int>(type)]);
    if (type == Background::boss) fadeInLayers(*layout);
    return layout;
}

} // namespace sortie::CommonBg
