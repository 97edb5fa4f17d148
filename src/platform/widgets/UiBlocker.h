#pragma once

#include "platform/widgets/PressTarget.h"

/// Keeps presses from reaching what lies behind it. Images and texts let them through.
class UiBlocker : public PressTarget {};
