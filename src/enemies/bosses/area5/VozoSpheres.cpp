/*
 * Moves the four spheres, each of which is either in orbit, with a local place under the turning
 * SphereRoot, or merged, with a world target under a still parent. SphereMarge and SphereCollect
 * switch between the two, Send sets a target, and Step does all the gliding at one shared speed.
 */
#include "enemies/bosses/area5/VozoSpheres.h"

#include "core/SoundPool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Schema.h"

namespace {

// In the order of Gem, relative to SphereRoot: red above, green right, blue below, yellow left.
constexpr Vec2 kOrbitPlaces[] = {{0, 0.35f}, {0.35f, 0}, {0, -0.35f}, {-0.35f, 0}};

/// When she skims the floor they roll along it: a laser that started in the ground would never be seen.
constexpr float kLowestHeight = -1.8f;

}  // namespace

void VozoSpheres::Describe(Schema<VozoSpheres>& schema) {
  schema.Field("SphereRoot", &VozoSpheres::SphereRoot)
      .Field("SphereRootWorldPos", &VozoSpheres::SphereRootWorldPos)
      .Field("SphereList", &VozoSpheres::SphereList)
      .Field("SphereRenList", &VozoSpheres::SphereRenList)
      .Field("SphereRotateSpeed", &VozoSpheres::SphereRotateSpeed)
      .Check(&VozoSpheres::CheckLists);
}

void VozoSpheres::CheckLists() const {
  if (SphereList.size() != kGemCount) throw ContentError("SphereList needs four spheres: red, green, blue and yellow");
}

void VozoSpheres::Attach() {
  // Gives each target a real place, so a sphere merged before any Send heads for where it was
  // created and not for the origin.
  for (int gem = 0; gem < kGemCount; ++gem) SphereTargetPos[gem] = SphereList[gem]->Position();
}

void VozoSpheres::Step(float maxSpeed, float addSpeed) {
  NowMoveSpeed = MoveToward(NowMoveSpeed, maxSpeed, addSpeed * Time::Delta());
  SphereRoot->Turn(SphereRotateSpeed * Time::Delta());
  for (int gem = 0; gem < kGemCount; ++gem) {
    Object& sphere = *SphereList[gem];
    if (MargeSphereList[gem]) {
      sphere.SetPosition(MoveToward(sphere.Position(), SphereTargetPos[gem], NowMoveSpeed));
    } else {
      sphere.SetLocalPosition(MoveToward(sphere.LocalPosition(), kOrbitPlaces[gem], NowMoveSpeed));
    }
    if (sphere.Position().Y < kLowestHeight) sphere.SetPosition({sphere.Position().X, kLowestHeight});
    // Set again in every step, since SphereRoot's turning carries its children round with it.
    sphere.SetAngle(0);
  }
}

void VozoSpheres::SphereMarge(bool R_SphereMarge, bool G_SphereMarge, bool B_SphereMarge, bool Y_SphereMarge) {
  MargeSphereList = {R_SphereMarge, G_SphereMarge, B_SphereMarge, Y_SphereMarge};
  SoundPool::Instance->PlaySound("Vanish1", 0, 1.3f);
  for (int gem = 0; gem < kGemCount; ++gem) {
    // Spheres left out keep the parent they have, so one merged earlier needs SphereCollect first
    // to return to orbit.
    if (MargeSphereList[gem]) SphereList[gem]->SetParent(SphereRootWorldPos);
  }
}

void VozoSpheres::Send(Gem gem, Vec2 place) {
  // The speed is shared, so sending one sphere slows all four.
  NowMoveSpeed = 0;
  SphereTargetPos[gem] = place;
}

void VozoSpheres::SphereCollect() {
  NowMoveSpeed = 0;
  MargeSphereList = {};
  for (const Ref<Object> sphere : SphereList) sphere->SetParent(SphereRoot);
}

void VozoSpheres::Tint(Color tint) const {
  for (const Ref<SpriteRenderer> renderer : SphereRenList) renderer->Tint = tint;
}
