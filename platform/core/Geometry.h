// Points are in design units, with the origin at the bottom left and y upwards. Angles are clockwise degrees.
#pragma once

#include <concepts>
#include <cstdint>

// Lets the constructors below take any mix of integer and floating arguments, even in braces,
// where an int variable would not convert to float by itself; they do the cast.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, without a tolerance, so points reached by different arithmetic may differ
    // in the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The point at fractions of the width and the height.
    constexpr Vec2 at(float fx, float fy) const { return {width * fx, height * fy}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }
};

/// Edges belong to the rectangle.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto w, Number auto h) : origin(x, y), size(w, h) {}
    // around({10, 10}, {4, 2}) has its corner at (8, 9).
    static constexpr Rect around(Vec2 center, Size extent) { return {center - extent.center(), extent}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    // A point on the common edge of two adjoining rectangles is in both. A negative width or
    // height contains nothing, as the minimum then lies beyond the maximum.
    constexpr bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    // Touching is enough: rectangles that span 0 to 10 and 10 to 20 in x intersect if their
    // heights meet too.
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    // The defaults are the identity, which leaves every point where it is.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    /// `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner shift is a point to the outer mapping, so it is scaled and turned too: with an
        // outer a of 2 and tx of 5, an inner tx of 3 becomes 11.
        const Vec2 shift = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    /// A collapsed mapping (scale 0) gives one that sends every point far away, so that hit tests miss.
    Affine inverse() const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color() = default;
    // Channels are clamped, not wrapped: 300 becomes 255 and -5 becomes 0, so colour arithmetic
    // may run past either end.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}
    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    static constexpr std::uint8_t channel(int value) {
        return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
    }

    // Only declared here, since the class is still incomplete at this point; the constexpr
    // definitions follow it.
    static const Color White, Black, Grey;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
inline constexpr Color Color::Grey{166, 166, 166};

namespace anchor {
// Fractions of a size, in the form that Size::at() takes. As y grows upwards, kTopRight of a 200
// by 100 size is (200, 100).
inline constexpr Vec2 kCenter{0.5f, 0.5f}, kLeft{0, 0.5f}, kRight{1, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0},
    kBottomLeft{0, 0}, kBottomRight{1, 0}, kTopLeft{0, 1}, kTopRight{1, 1};
}

// The factor is pi / 180. The sign is kept, so a clockwise angle stays clockwise, whereas std::sin
// and std::cos count counterclockwise when y points up.
constexpr float toRadians(float degrees) {
    return degrees * 0.017453292519943295f;
}
