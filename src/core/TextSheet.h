#pragma once

#include <string>
#include <vector>

#include "platform/resources/Asset.h"

template <class T>
class Schema;

/// A file of texts in four languages, of which only the first sheet is read.
template <class Row>
struct TextSheet {
  using Param = Row;

  struct Sheet {
    std::string name;
    std::vector<Param> list;

    static void Describe(Schema<Sheet>& schema);
  };

  std::vector<Sheet> sheets;

  static void Describe(Schema<TextSheet>& schema);
  static Asset<TextSheet> Load(std::string_view path);

  const std::vector<Param>& Rows() const { return sheets.front().list; }
};

struct InterfaceText {
  int ListNum = 0;
  std::string LanguageID;
  std::string TextJP;
  std::string TextEN;
  std::string TextTW;
  std::string TextCN;

  static void Describe(Schema<InterfaceText>& schema);
};

struct ModName {
  int ListNum = 0;
  std::string ModNameID;
  std::string ModNameJP;
  std::string ModNameEN;
  std::string ModNameTW;
  std::string ModNameCN;

  static void Describe(Schema<ModName>& schema);
};

/// The texts of the interface.
using LanguageSheet2 = TextSheet<InterfaceText>;

/// The names of equipment, mods and stats.
using WeaponModSheet = TextSheet<ModName>;
