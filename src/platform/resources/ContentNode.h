#pragma once

#include "platform/resources/Resources.h"

/// A value of a YAML content file, which knows where it was written. Asking it for the wrong kind is a content error.
class ContentNode {
 public:
  enum class Kind { Empty, Scalar, List, Map };

  /// A content error that already names its file and line.
  struct LocatedError : ContentError {
    using ContentError::ContentError;
  };

  Kind Form = Kind::Empty;

  /// For an entry of a map.
  std::string Key;
  std::string Scalar;
  std::vector<ContentNode> Items;
  std::shared_ptr<const std::string> File;
  int Line = 0;

  static Asset<ContentNode> Load(std::string_view path);
  static std::vector<std::string> List(std::string_view folder);
  static ContentNode Parse(const std::string& yaml, std::string file);

  bool IsEmpty() const { return Form == Kind::Empty; }
  bool IsScalar() const { return Form == Kind::Scalar; }
  bool IsList() const { return Form == Kind::List; }
  bool IsMap() const { return Form == Kind::Map; }

  const std::string& Text() const;
  bool Bool() const;
  int Int() const;
  float Float() const;

  /// The items or entries in the file's order. An empty value has none.
  const std::vector<ContentNode>& List() const;
  const std::vector<ContentNode>& Map() const;

  const ContentNode* Find(std::string_view key) const;
  const ContentNode& At(std::string_view key) const;

  /// Fails at the first key that is none of these.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  /// A scalar that counts as written where this is; `WithText(Key).Float()` reads a key as a number.
  ContentNode WithText(std::string text) const;

  [[noreturn]] void Fail(std::string_view fault) const;

  /// Does something, and reports here a content error that has no place yet.
  template <class Action>
  void Locating(Action action) const {
    try {
      action();
    } catch (const LocatedError&) {
      throw;
    } catch (const ContentError& error) {
      Fail(error.what());
    }
  }
};
