#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// Shows short floating messages such as "GUARD".
class FlyTextCanvas : public Component {
 public:
  static inline Singleton<FlyTextCanvas> Instance;

  /// The text last shown, until any message ends. It is not shown again meanwhile.
  std::string BeforeString;

  static void Describe(Schema<FlyTextCanvas>& schema);

  void FlyTextPop(std::string_view SetString, Color SetColor = kWhite, float SetElaseTime = 1.5f);

 private:
  void OnCreate() override { Instance.Claim(*this); }

  Asset<Template> FlyTextObj;
};
