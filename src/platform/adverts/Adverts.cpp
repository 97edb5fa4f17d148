#include "platform/adverts/Adverts.h"

#include "platform/adverts/AdvertCard.h"
#include "platform/scene/Scene.h"

namespace {

constexpr std::string_view kCardPath = "UI/AdvertCard";

/// Shows a card from the game's own content for every placement, one at a time, and contacts nothing.
class CardProvider : public AdvertProvider {
 public:
  bool IsReachable() const override { return true; }
  bool IsReady(std::string_view) const override { return !Showing; }

  void Show(std::string_view placement, AdvertCallback done) override {
    if (!IsReady(placement)) return done(AdvertResult::Failed);
    Showing = Scene::Spawn(Resources::Load<Template>(kCardPath))->Require<AdvertCard>();
    Showing->Done = std::move(done);
  }

 private:
  Ref<AdvertCard> Showing;
};

}  // namespace

AdvertService::AdvertService() : Provider(std::make_unique<CardProvider>()) {}
