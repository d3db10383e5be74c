#pragma once

#include <array>
#include <string_view>

/// The models of the hangar hall. Weak devices load only the first list.
namespace sortie::Plane3DData {

inline constexpr std::string_view HALL_FOLDER = "shineichangjing/";
inline constexpr std::string_view PLANE_FOLDER = "plane3D/";

/// A piece of the hall, whose model is its name in `HALL_FOLDER`, or a parked plane.
struct Entry {
    std::string_view name;
    std::string_view texture;

    // Parked planes only
    std::string_view dirPlane = {};
    std::string_view model = {};
    std::array<float, 3> rotation = {}; ///< In degrees.
    std::array<float, 3> pos = {};      ///< On the floor: across, depth, and a height that is not used.
    int place = 0;

    constexpr bool isParkedPlane() const { return !dirPlane.empty(); }
};

/// The second list is loaded when the frame-rate setting is above this.
inline constexpr int _limitFrame = 40;

inline constexpr Entry _models01[] = {
    {"jikudimian_01", "jikudimian_01"},
    {"jikudimian_02", "jikudimian_02"},
    {"jikudimian_03", "jikudimian_03"},
    {"jiku_qiang", "jiku_qiang"},
    {"huangbian_01", "huangbian_01"},
    {"dingpeng_02", "dingpeng_01"},
    {"paiziqiang_01", "paiziqiang_01"},
    {"damenqiang_04", "damenqiang_04"},
    {"jikuhoumen_01", "jikuhoumen_01"},
    {"logo_01", "logo_01"},
    {"logo_05", "logo_05"},
    {"damenqiang_01", "damenqiang_01"},
    {"damenqiang_03", "damenqiang_03"},
    {"damenliang_01", "damenliang_01"},
    {"B-52", "B-52", PLANE_FOLDER, "B-52", {0, 0, 0}, {1049, 109, 103}},
};

inline constexpr Entry _models02[] = {
    {"jiku_wujian", "jiku_wujian"},
    {"jiazi", "jiazi"},
    {"F22_7", "F22", PLANE_FOLDER, "F22", {0, 0, 0}, {1860, -668, 42}, 1},
    {"F22_2", "F22", PLANE_FOLDER, "F22", {0, 0, 0}, {286, 699, 42}, 2},
    {"F22_4", "F22", PLANE_FOLDER, "F22", {0, 90, 0}, {-521, -1306, 42}, 3},
    {"F22_1", "F22", PLANE_FOLDER, "F22", {0, 0, 0}, {543, 281, 42}, 4},
    {"F-16_4", "F-16", PLANE_FOLDER, "F-16", {0, 90, 0}, {-552, -1028, 38}, 5},
    {"F-16_6", "F-16", PLANE_FOLDER, "F-16", {0, 0, 0}, {544, -165, 38}, 6},
};

} // namespace sortie::Plane3DData
