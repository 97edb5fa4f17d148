#include "Game.h"
#include "platform/scene/Schema.h"
#include "ui/AccsessUI.h"
#include "ui/AnimationSelfDisabler.h"
#include "ui/ContentsSizeFitter.h"
#include "ui/FillButton.h"
#include "ui/MainUI.h"
#include "ui/ResultItemButton.h"

void RegisterInterface(ComponentRegistry& registry) {
  registry.Add<AccsessUI, AnimationSelfDisabler, ContentsSizeFitter, FillButton, MainUI, ResultItemButton>();
}
