#include "app/data/Codes.h"

#include "app/lib/Text.h"
#include "engine/scene/Stage.h"

namespace sortie {

double RATIO_X() {
    return stage().visibleSize().width / designSize.width;
}

double RATIO_Y() {
    return stage().visibleSize().height / designSize.height;
}

std::string PLANE_TYPE_NAME(Int planeType) {
    switch (planeType) {
    case PLANE_TYPE::ZDJ: return L(101455);
    case PLANE_TYPE::HZJ: return L(101456);
    case PLANE_TYPE::YJJ: return L(101457);
    case PLANE_TYPE::JYJ: return L(101458);
    default: return L(13209);
    }
}

std::string QUALITY_CN(Int grade) {
    switch (grade) {
    case ITEM_QUALITY::WHITE: return L(111297);
    case ITEM_QUALITY::GREEN: return L(111298);
    case ITEM_QUALITY::BLUE: return L(111299);
    case ITEM_QUALITY::PURPLE: return L(111300);
    case ITEM_QUALITY::ORANGE: return L(111301);
    case ITEM_QUALITY::RED: return L(111302);
    default: return {};
    }
}

} // namespace sortie
