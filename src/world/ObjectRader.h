#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

class AccsessObject;

/// The markers that point from the camera to the teleporter, the shop and the gacha stall while these are out of view.
class ObjectRader : public Component {
 public:
  enum Slot { kTeleporter, kShop, kGachaShop };
  static constexpr int MarkerCount = 3;

  static inline Singleton<ObjectRader> Instance;

  std::array<Ref<AccsessObject>, MarkerCount> AOsList;
  std::array<Ref<Object>, MarkerCount> MarkerList;
  std::array<bool, MarkerCount> MarkerEnabledList{};

  void MakerSet(bool SetActive);

 private:
  void OnCreate() override;
  void OnFrame() override;
};
