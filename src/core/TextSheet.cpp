/*
 * Turns a content file of translated rows into a typed sheet. Load finds the file's node and lets
 * the codec fill a new TextSheet, guided by the Describe functions from the file down to its rows.
 * A file that isn't found gives an empty asset, so callers must test for it before they use Rows.
 */
#include "core/TextSheet.h"

#include "platform/scene/Schema.h"

void InterfaceText::Describe(Schema<InterfaceText>& schema) {
  schema.Field("ListNum", &InterfaceText::ListNum)
      .Field("LanguageID", &InterfaceText::LanguageID)
      .Field("TextJP", &InterfaceText::TextJP)
      .Field("TextEN", &InterfaceText::TextEN)
      .Field("TextTW", &InterfaceText::TextTW)
      .Field("TextCN", &InterfaceText::TextCN);
}

void ModName::Describe(Schema<ModName>& schema) {
  schema.Field("ListNum", &ModName::ListNum)
      .Field("ModNameID", &ModName::ModNameID)
      .Field("ModNameJP", &ModName::ModNameJP)
      .Field("ModNameEN", &ModName::ModNameEN)
      .Field("ModNameTW", &ModName::ModNameTW)
      .Field("ModNameCN", &ModName::ModNameCN);
}

template <class Row>
void TextSheet<Row>::Sheet::Describe(Schema<Sheet>& schema) {
  schema.Field("name", &Sheet::name).Field("list", &Sheet::list);
}

template <class Row>
void TextSheet<Row>::Describe(Schema<TextSheet>& schema) {
  // Rows takes the front sheet without looking, so a file with none is refused here.
  schema.Field("sheets", &TextSheet::sheets).Check([](const TextSheet& file) {
    if (file.sheets.empty()) throw ContentError("there is no sheet");
  });
}

template <class Row>
Asset<TextSheet<Row>> TextSheet<Row>::Load(std::string_view path) {
  const Asset<ContentNode> file = Resources::Find<ContentNode>(path);
  if (!file) return {};
  const auto sheet = std::make_shared<TextSheet>();
  Object nowhere("");
  Codec<TextSheet>::Read(*sheet, *file, nowhere);
  return sheet;
}

// The template bodies are in this file, so a new row type needs its own line here to link.
template struct TextSheet<InterfaceText>;
template struct TextSheet<ModName>;
