#pragma once

#include "platform/adverts/Adverts.h"
#include "platform/scene/Component.h"

class UiImage;

/// The advert that ships with the game: a card that is watched for some real seconds, or skipped.
class AdvertCard : public Component {
 public:
  float Seconds = 5;

  /// Fills up while the card is watched.
  Ref<UiImage> Progress;
  AdvertCallback Done;

  static void Describe(Schema<AdvertCard>& schema);

  void Skip() { End(AdvertResult::Skipped); }

 private:
  void OnFrame() override;
  void End(AdvertResult result);

  double Watched = 0;
};
