/*
 * Writes the version into the text once, on the first frame, with a T after it in a trial.
 */
#include "core/VersionText.h"

#include "core/MainManager.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"

void VersionText::Describe(Schema<VersionText>& schema) { schema.Field("Version", &VersionText::Version); }

void VersionText::OnFirstFrame() { Require<UiText>()->Text = Version + (MainManager::Instance->IsTrial() ? " T" : ""); }
