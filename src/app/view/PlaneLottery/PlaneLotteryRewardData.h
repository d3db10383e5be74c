#pragma once

#include "engine/scene/Geometry.h"

#include <array>

/// Where the cards of a draw lie on a screen of the design size. Ten form a ring round the place of a single one.
namespace sortie::PlaneLotteryRewardData {

inline constexpr Vec2 centre{375, 667};

// clang-format off
inline constexpr std::array<Vec2, 10> _planePosition{{
    {151.5, 877}, {375, 877}, {597.5, 877},
    {151.5, 738},             {597.5, 738},
    {151.5, 599},             {597.5, 599},
    {151.5, 458}, {375, 458}, {597.5, 458}}};

inline constexpr std::array<Vec2, 10> _tacticPosition{{
    {110, 847}, {286.67, 847}, {463.33, 847}, {640, 847},
    {110, 660},                               {640, 660},
    {110, 477}, {286.67, 477}, {463.33, 477}, {640, 477}}};
// clang-format on

} // namespace sortie::PlaneLotteryRewardData
