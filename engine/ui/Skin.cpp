/*
 * Loads a picture by name, skipping the work when that picture is already held, and draws it
 * stretched or, with a rim set, as nine slices.
 */
#include "engine/ui/Skin.h"

namespace sortie {

void Skin::load(std::string_view pictureName) {
    if (pictureName == name && picture) return;
    name = pictureName;
    picture = name.empty() ? Picture() : Picture::load(name);
}

void Skin::draw(DrawList& list, const Rect& box, Color color, Paint paint) const {
    if (!picture || box.empty()) return;
    if (rim == Insets())
        list.picture(picture, box, color, paint);
    else
        list.nineSlice(picture, box, rim, color, paint);
}

} // namespace sortie
