/*
 * Holds the geometry that needs the maths library: vector length, the box around a mapped
 * rectangle and the inverse of a mapping.
 */
#include "core/Geometry.h"

#include <cmath>

float Vec2::length() const {
    return std::hypot(x, y);
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    const auto [width, height] = rect.size;
    // A quarter turn (a = 0, b = -1, c = 1, d = 0) makes a 10 by 4 rectangle 4 by 10.
    return Rect::around(center,
                        {std::abs(a * width) + std::abs(c * height), std::abs(b * width) + std::abs(d * height)});
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f) {
        constexpr float kFarAway = -1e9f;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}
