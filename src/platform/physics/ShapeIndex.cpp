#include "platform/physics/ShapeIndex.h"

namespace {

// By value, which compiles to one instruction; the references of `std::max` bring branches back.
float Larger(float a, float b) { return a > b ? a : b; }

}  // namespace

void ShapeIndex::Place(Collider& owner, std::span<const Convex> pieces, const Affine& toWorld) {
  size_t place = std::find(Owners.begin(), Owners.end(), &owner) - Owners.begin();
  if (place == Owners.size()) {
    Owners.insert(Owners.end(), pieces.size(), &owner);
    Shapes.resize(Owners.size());
    Bounds.resize(Owners.size());
  }
  for (const Convex& piece : pieces) {
    Shapes[place] = piece.Mapped(toWorld);
    Bounds[place] = Shapes[place].Bounds();
    ++place;
  }
}

void ShapeIndex::Remove(const Collider& owner) {
  const auto first = std::find(Owners.begin(), Owners.end(), &owner) - Owners.begin();
  const auto end = first + static_cast<std::ptrdiff_t>(std::erase(Owners, &owner));
  Shapes.erase(Shapes.begin() + first, Shapes.begin() + end);
  Bounds.erase(Bounds.begin() + first, Bounds.begin() + end);
}

Collider* ShapeIndex::FirstOverlap(const Convex& area) const {
  const Rect reach = area.Bounds();
  for (size_t i = NextNear(reach, 0); i < Bounds.size(); i = NextNear(reach, i + 1)) {
    if (Shapes[i].Overlaps(area)) return Owners[i];
  }
  return nullptr;
}

void ShapeIndex::AllOverlaps(const Convex& area, std::vector<Collider*>& found) const {
  const Rect reach = area.Bounds();
  for (size_t i = NextNear(reach, 0); i < Bounds.size(); i = NextNear(reach, i + 1)) {
    if ((found.empty() || found.back() != Owners[i]) && Shapes[i].Overlaps(area)) found.push_back(Owners[i]);
  }
}

void ShapeIndex::Cast(Vec2 from, Vec2 to, Entry& nearest) const {
  const Rect reach = Convex{{from, to}, 2}.Bounds();
  for (size_t i = NextNear(reach, 0); i < Bounds.size(); i = NextNear(reach, i + 1)) {
    const std::optional<float> fraction = Shapes[i].Entry(from, to);
    if (fraction && (!nearest.Owner || *fraction < nearest.Fraction)) nearest = {Owners[i], *fraction};
  }
}

size_t ShapeIndex::NextNear(const Rect& area, size_t start) const {
  // One branch that is nearly always false, where `Rect::Overlaps` has four that the processor cannot guess.
  const auto touches = [&](const Rect& bounds) {
    const float gapX = Larger(bounds.Min.X - area.Max.X, area.Min.X - bounds.Max.X);
    const float gapY = Larger(bounds.Min.Y - area.Max.Y, area.Min.Y - bounds.Max.Y);
    return Larger(gapX, gapY) <= 0;
  };
  return std::find_if(Bounds.begin() + static_cast<std::ptrdiff_t>(start), Bounds.end(), touches) - Bounds.begin();
}
