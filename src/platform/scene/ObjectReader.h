#pragma once

#include <memory>
#include <string_view>
#include <vector>

class Component;
class ContentNode;
class Object;

/// Builds the tree of objects that a content file describes. docs/architecture.md has the format.
class ObjectReader {
 public:
  /// The tree is dormant, and its root is named after the file unless the file names it.
  static std::unique_ptr<Object> Read(std::string_view path);

 private:
  struct Unread {
    Component* Target;
    const ContentNode* Source;
  };

  void Build(Object& object, const ContentNode& node);
  void ReadEntry(Object& object, const ContentNode& entry);
  static void ReadFields(Component& component, const ContentNode& source);

  std::vector<Unread> Components;
};
