/*
 * Intersects, joins and transforms rectangles, and combines and inverts matrices. An empty
 * rectangle adds nothing to a union, and an empty result of an intersection or a transform is all
 * zeros.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace tovila {

Rect Rect::intersected(const Rect& other) const {
  const Rect common = between(std::max(x, other.x), std::max(y, other.y),
                              std::min(right(), other.right()), std::min(bottom(), other.bottom()));
  return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                 std::max(bottom(), other.bottom()));
}

Rect Matrix::apply(const Rect& rect) const {
  if (rect.empty()) return {};
  const Point centre = apply(rect.centre());
  // The absolute factors give the box's size whatever the turn or mirroring: 100 by 20 under a
  // quarter turn (a = 0, b = 1, c = -1, d = 0) becomes 20 by 100.
  const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
  const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
  return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

Matrix Matrix::inverse() const {
  // A matrix that cannot be undone yields the identity, so a caller that must tell the difference
  // asks `invertible` first.
  if (!invertible()) return {};
  const double k = 1 / (a * d - b * c);
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace tovila
