#pragma once

#include "platform/scene/Component.h"

/// The scene's view of the presses on its canvases.
class EventSystem : public Component {
 public:
  /// What the latest press landed on, known before any game code sees that press; nothing if it met no widget.
  Ref<Object> Selected() const;
};
