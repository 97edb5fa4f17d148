/*
 * Counts real seconds, fills the bar to match, and closes the card through End, whether time runs
 * out or Skip is called.
 */
#include "platform/adverts/AdvertCard.h"

#include "platform/scene/Schema.h"
#include "platform/widgets/UiImage.h"

void AdvertCard::Describe(Schema<AdvertCard>& schema) {
  schema.Field("Seconds", &AdvertCard::Seconds)
      .Field("Progress", &AdvertCard::Progress)
      .Method("Skip", &AdvertCard::Skip);
}

void AdvertCard::OnFrame() {
  Watched += Time::RealDelta();
  Progress->FillAmount = static_cast<float>(Watched / Seconds);
  if (Time::HasElapsed(Watched, Seconds)) End(AdvertResult::Finished);
}

void AdvertCard::End(AdvertResult result) {
  Self().Destroy();
  // Done is emptied before the call, so a second End cannot report again.
  if (const AdvertCallback done = std::exchange(Done, {})) done(result);
}
