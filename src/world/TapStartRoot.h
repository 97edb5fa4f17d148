#pragma once

#include "core/Singleton.h"
#include "platform/scene/Component.h"

/// The overlay that holds the game after a continue, until the player taps.
class TapStartRoot : public Component {
 public:
  static inline Singleton<TapStartRoot> Instance;

  /// The track that played when the player fell.
  std::string BeforeBGM;

  static void Describe(Schema<TapStartRoot>& schema);

  /// Holds the game under the overlay, as it is once a continue is taken, for whatever road has led here.
  void WindowActive();
  bool IsUp() const { return CanvasRoot && CanvasRoot->IsActive(); }
  void WindowClose();

 private:
  void OnCreate() override;

  Ref<Object> CanvasRoot;
};
