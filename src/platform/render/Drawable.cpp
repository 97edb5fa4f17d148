/*
 * Keeps a drawable registered with the render world while it is enabled.
 */
#include "platform/render/Drawable.h"

#include "platform/render/RenderWorld.h"

void Drawable::OnEnable() { RenderWorld::Current().Add(*this); }

void Drawable::OnDisable() { RenderWorld::Current().Remove(*this); }
