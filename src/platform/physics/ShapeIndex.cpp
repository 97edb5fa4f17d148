#include "platform/physics/ShapeIndex.h"

#include <box2d/b2_dynamic_tree.h>

#include "platform/physics/SolverUnits.h"

namespace {

b2AABB BoundsOf(const Convex& shape) {
  const Rect bounds = shape.Bounds();
  return {ToSolver(bounds.Min), ToSolver(bounds.Max)};
}

/// Lets the tree call a lambda.
template <class Function>
struct Visitor {
  Function Visit;

  bool QueryCallback(int id) { return Visit(id); }
  float RayCastCallback(const b2RayCastInput&, int id) { return Visit(id); }
};

template <class Function>
Visitor(Function) -> Visitor<Function>;

}  // namespace

ShapeIndex::ShapeIndex() : Tree(std::make_unique<b2DynamicTree>()) {}

ShapeIndex::~ShapeIndex() = default;

int ShapeIndex::Add(const Convex& shape, Collider& owner) {
  const int id = Tree->CreateProxy(BoundsOf(shape), nullptr);
  if (id >= std::ssize(Pieces)) Pieces.resize(id + 1);
  Pieces[id] = {shape, &owner};
  return id;
}

void ShapeIndex::Move(int id, const Convex& shape) {
  Pieces[id].Shape = shape;
  Tree->MoveProxy(id, BoundsOf(shape), {0, 0});
}

void ShapeIndex::Remove(int id) { Tree->DestroyProxy(id); }

Collider* ShapeIndex::FirstOverlap(const Convex& area) const {
  Collider* found = nullptr;
  Visitor visitor{[&](int id) {
    if (Pieces[id].Shape.Overlaps(area)) found = Pieces[id].Owner;
    return !found;
  }};
  Tree->Query(&visitor, BoundsOf(area));
  return found;
}

void ShapeIndex::AllOverlaps(const Convex& area, std::vector<Collider*>& found) const {
  Visitor visitor{[&](int id) {
    const Piece& piece = Pieces[id];
    if (piece.Shape.Overlaps(area) && std::find(found.begin(), found.end(), piece.Owner) == found.end()) {
      found.push_back(piece.Owner);
    }
    return true;
  }};
  Tree->Query(&visitor, BoundsOf(area));
}

void ShapeIndex::Cast(Vec2 from, Vec2 to, Entry& nearest) const {
  // The tree shortens the line to the fraction that it is given back.
  Visitor visitor{[&](int id) {
    const std::optional<float> fraction = Pieces[id].Shape.Entry(from, to);
    if (fraction && (!nearest.Owner || *fraction < nearest.Fraction)) nearest = {Pieces[id].Owner, *fraction};
    return nearest.Fraction;
  }};
  Tree->RayCast(&visitor, {ToSolver(from), ToSolver(to), nearest.Fraction});
}
