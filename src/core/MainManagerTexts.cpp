/*
 * Finds interface and mod texts in two sheets. A search picks a row by number or key, and TextOf
 * then picks its Japanese or English column. Results are references, not copies, so they follow
 * the sheet's lifetime.
 */
#include "core/ConfigHolder.h"
#include "core/MainManager.h"
#include "core/SheetHolder.h"
#include "platform/Log.h"

namespace {

constexpr int kFirstTextId = 2;
const std::string kNoText;

/// Only Japanese and English are shown.
const std::string& InLanguage(const std::string& japanese, const std::string& english) {
  using enum ConfigHolder::SetLanguage;
  const ConfigHolder::SetLanguage language = ConfigHolder::Instance->setlanguage;
  return language == Japanese ? japanese : language == English ? english : kNoText;
}

const std::string& TextOf(const LanguageSheet2::Param& row) { return InLanguage(row.TextJP, row.TextEN); }
const std::string& TextOf(const WeaponModSheet::Param& row) { return InLanguage(row.ModNameJP, row.ModNameEN); }

template <class Row>
const std::string& TextById(const std::vector<Row>& rows, int id) {
  // Ids begin at 2: id 54 is rows[52], and ten rows cover ids 2 to 11. Ids outside that range are
  // logged.
  if (id >= kFirstTextId && id - kFirstTextId < std::ssize(rows)) return TextOf(rows[id - kFirstTextId]);
  Log::Fault("no text has the id ", id);
  return kNoText;
}

}  // namespace

const std::string& MainManager::LanguageTextSearch2(int TextID) {
  return TextById(SheetHolder::Instance->languagesheet2->Rows(), TextID);
}

const std::string& MainManager::LanguageTextSearch(int TextID) {
  return TextById(SheetHolder::Instance->weaponmodsheed->Rows(), TextID);
}

const std::string& MainManager::LanguageTextSearch_String(std::string_view ModNameID) {
  // The first row with the key wins; an unknown key gives kNoText without a log entry, unlike an
  // unknown number.
  for (const WeaponModSheet::Param& row : SheetHolder::Instance->weaponmodsheed->Rows()) {
    if (row.ModNameID == ModNameID) return TextOf(row);
  }
  return kNoText;
}
