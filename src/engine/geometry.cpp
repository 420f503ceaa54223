/*
 * Builds, chains and inverts the affine maps that carry points between a node's space and world
 * space.
 */
#include "engine/geometry.h"

#include <numbers>

namespace tq::engine {

Transform2D Transform2D::Compose(Vec2 position, float rotationDegrees, Vec2 scale) {
    const double rad = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(rad));
    const auto sn = static_cast<float>(std::sin(rad));
    // The pairs are the images of the x and y axes: 90 degrees with scale (2, 3) gives about (0,
    // 2) and (-3, 0).
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Transform2D Transform2D::operator*(const Transform2D& r) const {
    return {a * r.a + c * r.b,       b * r.a + d * r.b,       a * r.c + c * r.d,
            b * r.c + d * r.d,       a * r.tx + c * r.ty + tx, b * r.tx + d * r.ty + ty};
}

Transform2D Transform2D::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // Undoes the translation through the inverted linear part: scale 2 with tx 10 gives ia 0.5 and
    // tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace tq::engine
