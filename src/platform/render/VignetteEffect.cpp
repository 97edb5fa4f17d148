/*
 * Registers `Shade` with the schema, under that same name.
 */
#include "platform/render/VignetteEffect.h"

#include "platform/scene/Schema.h"

void VignetteEffect::Describe(Schema<VignetteEffect>& schema) { schema.Field("Shade", &VignetteEffect::Shade); }
