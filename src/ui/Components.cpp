/*
 * Adds the interface's component types to the given registry in one call; a new type needs both
 * its header above and a place in the list.
 */
#include "Game.h"
#include "platform/scene/Schema.h"
#include "ui/AccsessUI.h"
#include "ui/AnimationSelfDisabler.h"
#include "ui/BaseUIs.h"
#include "ui/CardUI.h"
#include "ui/ContentsSizeFitter.h"
#include "ui/ContinueWindow.h"
#include "ui/FillButton.h"
#include "ui/GameOverWindow.h"
#include "ui/MainUI.h"
#include "ui/ResultItemButton.h"
#include "ui/SelectionGlow.h"
#include "ui/TierUIRoot.h"

void RegisterInterface(ComponentRegistry& registry) {
  registry.Add<AccsessUI, AnimationSelfDisabler, BaseUIs, CardUI, ContentsSizeFitter, ContinueWindow, FillButton,
               GameOverWindow, MainUI, ResultItemButton, SelectionGlow, TierUIRoot>();
}
