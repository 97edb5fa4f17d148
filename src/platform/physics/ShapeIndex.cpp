/*
 * Keeps owners, shapes and bounds in parallel lists, where one slot number means the same piece in
 * all three. Queries let the bounds pick the candidates and then test the exact shapes, so every
 * change must keep the lists in step.
 */
#include "platform/physics/ShapeIndex.h"

void ShapeIndex::Place(Collider& owner, std::span<const Convex> pieces, const Affine& toWorld) {
  size_t place = std::find(Owners.begin(), Owners.end(), &owner) - Owners.begin();
  if (place == Owners.size()) {
    Owners.insert(Owners.end(), pieces.size(), &owner);
    Shapes.resize(Owners.size());
  }
  // A collider that is here already overwrites its own slots and keeps its age, so it must bring
  // as many pieces as before.
  for (const Convex& piece : pieces) {
    Shapes[place] = piece.Mapped(toWorld);
    Bounds.Set(place, Shapes[place].Bounds());
    ++place;
  }
}

void ShapeIndex::Remove(const Collider& owner) {
  const auto first = std::find(Owners.begin(), Owners.end(), &owner) - Owners.begin();
  const auto end = first + static_cast<std::ptrdiff_t>(std::erase(Owners, &owner));
  Shapes.erase(Shapes.begin() + first, Shapes.begin() + end);
  // The slots after the gap have moved down, so all the bounds are set again.
  Bounds.Clear();
  for (size_t place = 0; place < Shapes.size(); ++place) Bounds.Set(place, Shapes[place].Bounds());
}

Collider* ShapeIndex::FirstOverlap(const Convex& area) const {
  Collider* found = nullptr;
  Bounds.VisitTouching(area.Bounds(), [&](size_t i) {
    if (Shapes[i].Overlaps(area)) found = Owners[i];
    return found != nullptr;
  });
  return found;
}

void ShapeIndex::AllOverlaps(const Convex& area, std::vector<Collider*>& found) const {
  Bounds.VisitTouching(area.Bounds(), [&](size_t i) {
    // A collider's pieces lie together, so a look at the last one found is enough to avoid
    // repeats.
    if ((found.empty() || found.back() != Owners[i]) && Shapes[i].Overlaps(area)) found.push_back(Owners[i]);
    return false;
  });
}

void ShapeIndex::Cast(Vec2 from, Vec2 to, Entry& nearest) const {
  Bounds.VisitTouching(Convex{{from, to}, 2}.Bounds(), [&](size_t i) {
    const std::optional<float> fraction = Shapes[i].Entry(from, to);
    // The owner is checked because a first hit at the very end has fraction 1, which is not below
    // the starting value. Ties keep the earlier hit.
    if (fraction && (!nearest.Owner || *fraction < nearest.Fraction)) nearest = {Owners[i], *fraction};
    return false;
  });
}
