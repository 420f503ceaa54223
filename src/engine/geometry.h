#pragma once
#include <cmath>

namespace tq::engine {

// A point or offset in a node's space: x grows to the right, y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

// RGBA, 0..1 per channel, as the battle's colours are written.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// A colour given in 0..255 channels, as the game's text and row colours are written.
constexpr Color Rgba255(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

// A 2-D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Transform2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scale, then rotate (degrees, counter-clockwise), then translate: a node's local map.
    static Transform2D Compose(Vec2 position, float rotationDegrees, Vec2 scale);
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (directions and sizes, no translation).
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this ∘ rhs: rhs is applied first.
    Transform2D operator*(const Transform2D& rhs) const;
    // The identity when the map is singular (a zero scale), so callers never divide by zero.
    Transform2D Inverse() const;
};

}  // namespace tq::engine
