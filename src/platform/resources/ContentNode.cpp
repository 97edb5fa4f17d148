/*
 * Turns YAML into a tree of nodes and reads checked values from it. `Load` reads a file and
 * `Parse` has yaml-cpp parse the text, which `Convert` then copies node by node. List items and
 * map entries both lie in `Items`, in the order written, and an entry also carries its key. The
 * accessors report a wrong form or value through `Fail`, which throws with the node's file and
 * line.
 */
#include "platform/resources/ContentNode.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::string_view kExtension = ".yaml";

// `line` counts from 0, as yaml-cpp does, and the node's own from 1. A null value matches no
// branch and keeps the default form.
ContentNode Convert(const YAML::Node& source, int line, const std::shared_ptr<const std::string>& file) {
  ContentNode node{.File = file, .Line = line + 1};
  if (source.IsScalar()) {
    node.Form = ContentNode::Kind::Scalar;
    node.Scalar = source.Scalar();
  } else if (source.IsSequence()) {
    node.Form = ContentNode::Kind::List;
    for (const auto& item : source) node.Items.push_back(Convert(item, item.Mark().line, file));
  } else if (source.IsMap()) {
    node.Form = ContentNode::Kind::Map;
    for (const auto& pair : source) {
      // Takes the key's line, since a nested value may begin further down.
      ContentNode entry = Convert(pair.second, pair.first.Mark().line, file);
      entry.Key = pair.first.Scalar();
      // The entry is not in the map yet, so `Find` can only meet an earlier one with the same key.
      if (node.Find(entry.Key)) entry.Fail(Concat("'", entry.Key, "' is written twice"));
      node.Items.push_back(std::move(entry));
    }
  }
  return node;
}

}  // namespace

Asset<ContentNode> ContentNode::Load(std::string_view path) {
  const std::string file = Concat(path, kExtension);
  const std::optional<std::string> yaml = Resources::ReadFile(file);
  // Null means that the file could not be read; faulty YAML throws instead.
  return yaml ? std::make_shared<ContentNode>(Parse(*yaml, file)) : nullptr;
}

std::vector<std::string> ContentNode::List(std::string_view folder) { return Resources::ListFiles(folder, kExtension); }

ContentNode ContentNode::Parse(const std::string& yaml, std::string file) {
  const auto name = std::make_shared<const std::string>(std::move(file));
  try {
    return Convert(YAML::Load(yaml), 0, name);
  } catch (const YAML::Exception& error) {
    // `Fail` always throws, so nothing needs to be returned here.
    ContentNode{.File = name, .Line = error.mark.line + 1}.Fail(error.msg);
  }
}

const std::string& ContentNode::Text() const {
  if (!IsScalar()) Fail("expected a single value");
  return Scalar;
}

bool ContentNode::Bool() const {
  if (Text() != "true" && Text() != "false") Fail(Concat("expected true or false, not '", Scalar, "'"));
  return Scalar == "true";
}

int ContentNode::Int() const {
  int value = 0;
  const char* end = Text().data() + Text().size();
  const auto result = std::from_chars(Scalar.data(), end, value);
  // The whole text must be used up, which refuses "12px"; "+5", " 5" and numbers too large for an
  // int fail as well.
  if (result.ec != std::errc() || result.ptr != end) Fail(Concat("expected a whole number, not '", Scalar, "'"));
  return value;
}

float ContentNode::Float() const {
  char* end = nullptr;
  const float value = std::strtof(Text().c_str(), &end);
  // For an empty text `end` also points at a terminator, hence the separate test. The last one
  // refuses "nan", "inf" and overflow such as "1e99".
  if (Scalar.empty() || *end != '\0' || !std::isfinite(value)) Fail(Concat("expected a number, not '", Scalar, "'"));
  return value;
}

const std::vector<ContentNode>& ContentNode::List() const {
  // A key with no value passes as an empty list.
  if (!IsList() && !IsEmpty()) Fail("expected a list");
  return Items;
}

const std::vector<ContentNode>& ContentNode::Map() const {
  if (!IsMap() && !IsEmpty()) Fail("expected keys with values");
  return Items;
}

// The pointer leads into `Items`, so it is good only while this node lives and its entries stay
// put.
const ContentNode* ContentNode::Find(std::string_view key) const {
  for (const ContentNode& entry : Map()) {
    if (entry.Key == key) return &entry;
  }
  return nullptr;
}

const ContentNode& ContentNode::At(std::string_view key) const {
  const ContentNode* entry = Find(key);
  if (!entry) Fail(Concat("'", key, "' is missing"));
  return *entry;
}

void ContentNode::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const ContentNode& entry : Map()) {
    if (std::find(keys.begin(), keys.end(), entry.Key) == keys.end()) {
      entry.Fail(Concat("unknown key '", entry.Key, "'"));
    }
  }
}

ContentNode ContentNode::WithText(std::string text) const {
  // Keeps the place, so that a fault found in the new text still points at the line it came from.
  return {.Form = Kind::Scalar, .Scalar = std::move(text), .File = File, .Line = Line};
}

void ContentNode::Fail(std::string_view fault) const {
  throw LocatedError(Concat(File ? *File : "content", ":", Line, ": ", fault));
}
