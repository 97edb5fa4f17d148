/*
 * Tests the cards that decide the next floor, first as data and then through the window that
 * offers two of them. The bag, description and roll tests call Tarot's static functions directly,
 * matching the words a card shows against the floor that RollFloor returns. The window tests pass
 * the title, raise the window with Teleport and hold a card, then read the outcome from MainUI,
 * MainManager and SceneChangeEffect.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/SceneChangeEffect.h"
#include "platform/widgets/UiImage.h"
#include "support/Windows.h"
#include "ui/CardUI.h"
#include "ui/MainUI.h"
#include "ui/Tarot.h"

namespace {

using namespace Windows;
using enum MapManager::MapSize;
using testing::ElementsAre;

/// Opens the card window as the teleporter of that floor would.
void Teleport(TestGame& game, int area, int floor) {
  // The floor being left, written straight into the manager so that none has to be played: from
  // area 1, floor 0, the chosen card leads to "1-1".
  MainManager::Instance->AreaCount = area;
  MainManager::Instance->FloorCount = floor;
  MainUI::Instance->AccsessTeleport();
  game.RunSeconds(0.7f);
}

float FillOf(std::string_view card, std::string_view fill) {
  return TestGame::At(card)->Require<UiImage>(fill)->FillAmount;
}

TEST(Tarot, TheBagGrowsWithTheArea) {
  const std::vector<int> first = Tarot::Bag(1);
  // The set drops repeats and sorts, so it shows which cards are in the bag, while the sizes below
  // count copies: 11 different cards fill 265 places in area 1.
  EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(0, 1, 2, 3, 5, 6, 11, 12, 14, 17, 20));
  EXPECT_THAT((std::array{first.size(), Tarot::Bag(2).size(), Tarot::Bag(3).size(), Tarot::Bag(4).size()}),
              ElementsAre(265, 385, 510, 511));
}

TEST(Tarot, WhatACardPromisesIsTrueOfItsFloor) {
  TestGame game;
  constexpr int kArea = 3;
  using Floor = const FloorParameters&;
  // The lambdas convert to plain function pointers and so can capture nothing; kArea has to stay
  // constexpr for them to read it. In area 3, "More enemies" thus means an EnemyCount_S of at
  // least 8.
  const std::pair<std::string_view, bool (*)(Floor)> promises[] = {
      {"double gold", [](Floor f) { return f.GoldAdd == 2; }},
      {"More enemies", [](Floor f) { return f.EnemyCount_S > kArea + 4; }},
      {"Fewer enemies", [](Floor f) { return f.EnemyCount_S < kArea + 3 && f.EnemyCount_L < 0; }},
      {"More treasure", [](Floor f) { return f.BoxAdd > 0; }},
      {"Rare treasure", [](Floor f) { return f.Lv2BoxAdd > 0; }},
      {"Rarer equipment", [](Floor f) { return f.RarityAdd > 0; }},
      {"merchant", [](Floor f) { return f.ShopPop || f.GachaPop; }},
      {"energy shop", [](Floor f) { return f.ShopPop && f.EnergyShop; }},
      {"life potion", [](Floor f) { return f.LifeDrop; }},
      {"lucky draw", [](Floor f) { return f.GachaPop; }},
      {"rare lucky draw", [](Floor f) { return f.GachaLv2; }},
      {"darkness", [](Floor f) { return f.Darkness; }},
      {"cramped", [](Floor f) { return f.MapSize == Small; }},
      {"vast", [](Floor f) { return f.MapSize == Large; }},
      {"towering", [](Floor f) { return f.MapSize == Tower; }},
      {"riches", [](Floor f) { return f.BoxAdd == 8; }},
  };
  for (const auto& [words, isKept] : promises) {
    int cards = 0;
    for (int id = 0; id <= Tarot::kHiddenCard; ++id) {
      // A plain substring match, so a card that says "rare lucky draw" also has to keep the "lucky
      // draw" promise.
      if (Tarot::Description(id).find(words) == std::string::npos) continue;
      ++cards;
      EXPECT_TRUE(isKept(Tarot::RollFloor(id, kArea, 320))) << Tarot::Title(id) << ": " << words;
    }
    // Without this, a phrase reworded in the descriptions would match no card and its row would
    // pass unchecked.
    EXPECT_GT(cards, 0) << words;
  }
}

TEST(Tarot, RollsCoverTheirRangesAndNoMore) {
  TestGame game;
  const auto rolled = [](int id, int area, auto read) {
    std::set<int> values;
    // Enough rolls that a rare value is hardly ever missed: one that comes up once in 100 rolls
    // stays unseen with a chance of about 0.99^4000, or e^-40. Bools are stored as 0 and 1.
    for (int i = 0; i < 4000; ++i) values.insert(std::invoke(read, Tarot::RollFloor(id, area, area * 100 + 30)));
    return values;
  };
  EXPECT_THAT(rolled(2, 1, &FloorParameters::EnemyCount_S), ElementsAre(3, 4));
  EXPECT_THAT(rolled(2, 3, &FloorParameters::EnemyCount_S), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(rolled(7, 3, &FloorParameters::EnemyCount_S), ElementsAre(15, 16));
  EXPECT_THAT(rolled(7, 3, &FloorParameters::RarityAdd), ElementsAre(99));
  EXPECT_THAT(rolled(1, 1, &FloorParameters::LifeDropLv), ElementsAre(1, 2, 3));
  EXPECT_THAT(rolled(17, 1, &FloorParameters::LifeDropLv), ElementsAre(1));
  EXPECT_THAT(rolled(0, 1, &FloorParameters::EnemyCount_S), ElementsAre(4, 5, 6));
  EXPECT_THAT(rolled(0, 1, &FloorParameters::EnemyCount_L), ElementsAre(-1, 0));
  EXPECT_THAT(rolled(0, 1, &FloorParameters::Darkness), ElementsAre(false));
  EXPECT_THAT(rolled(0, 2, &FloorParameters::Darkness), ElementsAre(false, true));
}

TEST(CardWindow, AHeldCardBuildsItsFloorBehindTheWipe) {
  TestGame game;
  game.PassTitle();
  Teleport(game, 1, 0);
  const int offered = CardUI::Instance->Card_ID_R;
  EXPECT_TRUE(Time::IsStopped());

  game.Hold(kLeftCard, 0.6f);
  EXPECT_NEAR(FillOf(kLeftCard, "CardFill_L"), 0.6f, 0.05f);
  game.Tap(kRightCard);
  EXPECT_EQ(FillOf(kLeftCard, "CardFill_L"), 0);

  // The full hold settles the choice on the right card. The hold on the left that follows must
  // change nothing, which the title check against `offered` proves.
  game.Hold(kRightCard);
  game.Hold(kLeftCard, 0.9f);
  EXPECT_TRUE(SceneChangeEffect::Instance->EffectWaiting);
  EXPECT_EQ(MainUI::Instance->AreaText->Text, "");

  ASSERT_TRUE(game.RunUntil([] { return !IsShown(kLeftCard); }));
  EXPECT_EQ(MainUI::Instance->CardText->Text, Tarot::Title(offered));
  EXPECT_EQ(MainUI::Instance->AreaText->Text, "1-1");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(MainManager::Instance->b_ControllEnable);
  EXPECT_TRUE(SceneChangeEffect::Instance->EffectEnd);
}

TEST(CardWindow, TheTwoCardsDifferUnlessABossWaits) {
  TestGame game;
  game.PassTitle();
  Teleport(game, 1, 1);
  CardUI& window = *CardUI::Instance;
  for (int i = 0; i < 200; ++i) {
    window.RandomCardSelect();
    ASSERT_NE(window.Card_ID_L, window.Card_ID_R);
  }

  for (const auto& [area, floor] : {std::pair{2, 6}, {4, 7}}) {
    // Closes the window left from the previous pass, so that Teleport opens it anew for this
    // floor.
    window.Self().SetActive(false);
    Teleport(game, area, floor);
    EXPECT_THAT((std::array{window.Card_ID_L, window.Card_ID_R}), testing::Each(Tarot::kHiddenCard));
  }
  // Acts on the window from the loop's last pass, area 4 after floor 7.
  game.Hold(kLeftCard);
  ASSERT_TRUE(game.RunUntil([] { return !IsShown(kLeftCard); }));
  EXPECT_EQ(MainUI::Instance->CardText->Text, "????");
  EXPECT_FALSE(MainManager::Instance->b_ControllEnable) << "the last area's arrival keeps control";
}

}  // namespace
