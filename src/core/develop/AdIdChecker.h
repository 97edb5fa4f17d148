#pragma once

#include "platform/scene/Component.h"

/// Marks the object that stands for the advert service. It has no behaviour.
class AdIdChecker : public Component {};
