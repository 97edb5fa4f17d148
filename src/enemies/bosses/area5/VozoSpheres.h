#pragma once

#include <array>

#include "platform/scene/Component.h"

class SpriteRenderer;

/// Vozo's four gem spheres. They orbit her until they are merged, which sends them to fixed places in the arena. She
/// holds them as `Spheres`, with their lists, targets, speeds, `SphereMarge`, `SphereCollect` and their orbit.
class VozoSpheres {
 public:
  enum Gem { kRed, kGreen, kBlue, kYellow, kGemCount };

  static constexpr float kUsualRotateSpeed = 100;

  /// The turning parent of the spheres that orbit.
  Ref<Object> SphereRoot;
  std::vector<Ref<Object>> SphereList;

  /// Where each goes while it is merged.
  std::array<Vec2, kGemCount> SphereTargetPos{};

  /// Units in one physics step. It starts again from 0 whenever the spheres are sent somewhere.
  float NowMoveSpeed = 0;

  /// Degrees a second.
  float SphereRotateSpeed = kUsualRotateSpeed;

  static void Describe(Schema<VozoSpheres>& schema);

  /// For the boss's creation step.
  void Attach();

  Ref<Object> Red() const { return SphereList[kRed]; }
  Ref<Object> Green() const { return SphereList[kGreen]; }
  Ref<Object> Blue() const { return SphereList[kBlue]; }
  Ref<Object> Yellow() const { return SphereList[kYellow]; }

  /// For the boss's physics step. `NowMoveSpeed` gains `addSpeed` a second, up to `maxSpeed`.
  void Step(float maxSpeed, float addSpeed);
  void SphereMarge(bool R_SphereMarge, bool G_SphereMarge, bool B_SphereMarge, bool Y_SphereMarge);

  /// Sets where a merged sphere goes. It sets off slowly.
  void Send(Gem gem, Vec2 place);

  /// They all glide back into orbit, setting off slowly.
  void SphereCollect();
  void Tint(Color tint) const;

 private:
  void CheckLists() const;

  /// The still parent of those that are merged.
  Ref<Object> SphereRootWorldPos;
  std::vector<Ref<SpriteRenderer>> SphereRenList;
  std::array<bool, kGemCount> MargeSphereList{};
};
