#pragma once

#include "platform/scene/Component.h"

class UiText;

/// Fills its text from a sheet each time it is enabled.
class LanguageSetter : public Component {
 public:
  /// The mod sheet by number, the mod sheet by key, the interface's sheet by number.
  enum class LanguageSetType { int1, String1, int2 };

  LanguageSetType languagesettype = LanguageSetType::int1;
  int SearchInt = 0;
  std::string SearchString;

  static void Describe(Schema<LanguageSetter>& schema);

 private:
  void OnCreate() override;
  void OnEnable() override;

  Ref<UiText> Text;
};
