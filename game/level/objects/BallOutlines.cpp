#include "game/level/objects/Ball.h"

// One row for each ball skin, in the order of their ids. The points follow the skin's picture.
// clang-format off
const std::vector<std::vector<Ball::Polygon>> Ball::ballPolygons{
    {}, {}, {}, {}, {}, {}, {}, {},
    {{{-30, -44}, {30, -43}, {48, 10}, {0, 47}, {-48, 9}}},
    {},
    {{{-40, -14}, {-27, -38}, {19, -40}, {39, -25}, {40, 10}, {25, 31}, {2, 36}, {-30, 17}}},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {{{-20, -47}, {20, -47}, {47, -20}, {47, 20}, {20, 47}, {-20, 47}, {-47, 20}, {-47, -20}}},
    {{{-47, 21}, {-47, -19}, {0, -47}, {48, -19}, {47, 21}, {33, 34}, {6, 46}, {-4, 47}, {-37, 32}}},
    {},
};
// clang-format on
