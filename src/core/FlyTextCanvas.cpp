/*
 * Spawns a floating message unless the same text is still remembered from the last one.
 */
#include "core/FlyTextCanvas.h"

#include "core/FlyTextObj.h"
#include "platform/scene/Schema.h"

void FlyTextCanvas::Describe(Schema<FlyTextCanvas>& schema) { schema.Field("FlyTextObj", &FlyTextCanvas::FlyTextObj); }

void FlyTextCanvas::FlyTextPop(std::string_view SetString, Color SetColor, float SetElaseTime) {
  // Empty text is let through, as an empty `BeforeString` means that no message is remembered.
  if (SetString == BeforeString && !BeforeString.empty()) return;
  Scene::Spawn(FlyTextObj, Self())->Require<::FlyTextObj>()->Show(SetString, SetColor, SetElaseTime);
  BeforeString = SetString;
}
