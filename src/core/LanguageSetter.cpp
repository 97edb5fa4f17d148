/*
 * Looks its text up anew on every enable, so a language changed while the object was disabled
 * shows when it comes back.
 */
#include "core/LanguageSetter.h"

#include "core/MainManager.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/UiText.h"

void LanguageSetter::Describe(Schema<LanguageSetter>& schema) {
  schema.Field("languagesettype", &LanguageSetter::languagesettype)
      .Field("SearchInt", &LanguageSetter::SearchInt)
      .Field("SearchString", &LanguageSetter::SearchString);
}

void LanguageSetter::OnCreate() { Text = Require<UiText>(); }

void LanguageSetter::OnEnable() {
  // int1 and int2 both read SearchInt but search different sheets; only String1 uses SearchString.
  switch (languagesettype) {
    case LanguageSetType::int1:
      Text->Text = MainManager::LanguageTextSearch(SearchInt);
      break;
    case LanguageSetType::String1:
      Text->Text = MainManager::LanguageTextSearch_String(SearchString);
      break;
    case LanguageSetType::int2:
      Text->Text = MainManager::LanguageTextSearch2(SearchInt);
      break;
  }
}
