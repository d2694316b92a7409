// Points, rectangles and affine transforms, in stage units unless said otherwise.
#pragma once

#include <cmath>

namespace tovila {

// Plain value types for placing things on a stage of 1280 by 720. A `Matrix` carries points and
// rectangles from one space to another, and a product of matrices chains such steps. A `Rect` is
// kept as a corner and a size, and its far edges are worked out when asked for.
inline constexpr int kStageWidth = 1280;
inline constexpr int kStageHeight = 720;

struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  // A negative size counts as empty too, which is what `between` gives for edges that have
  // crossed.
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside, so a point on the line between two adjoining
  // rectangles is not in both.
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect intersected(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};

// Maps x, y to a·x + c·y + tx, b·x + d·y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright box round the transformed rectangle.
  Rect apply(const Rect& rect) const;
  // `inner` first, then this.
  Matrix operator*(const Matrix& inner) const;
  // The determinant is the factor by which area grows. Scaling by 0.00001 both ways gives 1e-10,
  // which counts as flat.
  bool invertible() const { return std::abs(a * d - b * c) > 1e-9; }
  Matrix inverse() const;
  // The length of a unit step along x once transformed, so a mirrored x still gives a positive
  // scale.
  double scaleX() const { return std::sqrt(a * a + b * b); }
  double scaleY() const { return std::sqrt(c * c + d * d); }
  bool operator==(const Matrix&) const = default;
};

}  // namespace tovila
