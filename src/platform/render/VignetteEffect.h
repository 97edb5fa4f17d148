#pragma once

#include "platform/render/PostEffect.h"

/// The light post-processing path: the vignette alone.
class VignetteEffect : public PostEffect {};
