#pragma once

#include "core/Singleton.h"
#include "core/TextSheet.h"
#include "platform/scene/Component.h"

/// Holds the two text sheets for the core's lookups.
class SheetHolder : public Component {
 public:
  static inline Singleton<SheetHolder> Instance;

  Asset<WeaponModSheet> weaponmodsheed;
  Asset<LanguageSheet2> languagesheet2;

  static void Describe(Schema<SheetHolder>& schema);

 private:
  void OnCreate() override { Instance.Claim(*this); }
};
