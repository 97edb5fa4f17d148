/*
 * Turns an object file into one plain tree. `ExpandFile` copies the loaded file, writes the
 * parameters into it and hands it to `ExpandObject`, which expands the children and then goes back
 * to `ExpandFile` for a `base`, laying the object's own entries over the result. Parameters go in
 * first, so they can also stand in a base's path, in its arguments or in the bounds of a run.
 */
#include "platform/scene/Expansion.h"

#include <algorithm>
#include <cctype>

#include "platform/Concat.h"

namespace {

constexpr int kDeepestBase = 16;
constexpr std::string_view kDigits = "0123456789";

ContentNode ExpandFile(std::string_view path, const ContentNode* arguments, int depth);

/// Writes a value for each "$name" that no further letter or digit follows.
void Substitute(std::string& text, const std::string& mark, const ContentNode& value) {
  // The search goes on behind the inserted text, so a value that contains the mark is not expanded
  // again. With "$i" as 3, "$id $i" becomes "$id 3". At the end of the text, `text[size]` is the
  // null character, which lets the mark match there.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    const auto next = static_cast<unsigned char>(text[at + mark.size()]);
    if (std::isalnum(next)) {
      at += mark.size();
    } else {
      text.replace(at, mark.size(), value.Text());
      at += value.Text().size();
    }
  }
}

void Substitute(ContentNode& node, const std::string& mark, const ContentNode& value) {
  Substitute(node.Key, mark, value);
  if (node.IsScalar() && node.Scalar == mark) {
    // A value that stands alone may be of any kind.
    std::string key = std::move(node.Key);
    // This overwrites the key as well, which is why it was moved out first. The inserted value is
    // not searched for the mark.
    node = value;
    node.Key = std::move(key);
    return;
  }
  Substitute(node.Scalar, mark, value);
  for (ContentNode& item : node.Items) Substitute(item, mark, value);
}

/// Takes an entry out of a map.
std::optional<ContentNode> Take(ContentNode& map, std::string_view key) {
  const ContentNode* entry = map.Find(key);
  if (!entry) return {};
  // `Find` points into `Items`, so the difference is the entry's index. The other entries keep
  // their order.
  const auto place = map.Items.begin() + (entry - map.Items.data());
  ContentNode taken = std::move(*place);
  map.Items.erase(place);
  return taken;
}

/// Maps merge key by key; anything else is replaced.
void Overlay(ContentNode& under, ContentNode over) {
  if (!under.IsMap() || !over.IsMap()) {
    under = std::move(over);
    return;
  }
  // The merged map counts as written where the overlay stands. Over {a: 1, b: 2}, {b: 3, c: 4}
  // gives {a: 1, b: 3, c: 4}: known keys keep their place and new ones go last.
  under.File = over.File;
  under.Line = over.Line;
  for (ContentNode& entry : over.Items) {
    if (const ContentNode* existing = under.Find(entry.Key)) {
      Overlay(under.Items[existing - under.Items.data()], std::move(entry));
    } else {
      under.Items.push_back(std::move(entry));
    }
  }
}

/// Appends a child, or for a name such as "Slot1..8" one child for each number, which it can read as "$i".
void AppendRun(std::vector<ContentNode>& children, ContentNode child) {
  const std::string name = child.Key;
  const size_t dots = name.find("..");
  if (dots == std::string::npos || dots == 0) return children.push_back(std::move(child));

  // In "Slot1..8" the dots are at 5 and the digits start at 4, giving the prefix "Slot" and the
  // numbers 1 to 8. For "1..3" the search finds nothing, and adding 1 to `npos` wraps to 0, an
  // empty prefix. A first number above the last adds no child.
  const size_t digits = name.find_last_not_of(kDigits, dots - 1) + 1;
  const int last = child.WithText(name.substr(dots + 2)).Int();
  for (int i = child.WithText(name.substr(digits, dots - digits)).Int(); i <= last; ++i) {
    children.push_back(child);
    children.back().Key = Concat(name.substr(0, digits), i);
    // This reaches the whole subtree before any run inside it is expanded, so an inner run sees
    // the outer number in "$i".
    Substitute(children.back(), "$i", child.WithText(Concat(i)));
  }
}

ContentNode ExpandObject(ContentNode object, int depth) {
  const std::optional<ContentNode> base = Take(object, "base");
  const std::optional<ContentNode> arguments = Take(object, "with");
  if (arguments && !base) arguments->Fail("'with' needs a 'base'");

  if (std::optional<ContentNode> children = Take(object, "children")) {
    std::vector<ContentNode> expanded;
    for (const ContentNode& child : children->Map()) AppendRun(expanded, child);
    for (ContentNode& child : expanded) child = ExpandObject(std::move(child), depth);
    children->Items = std::move(expanded);
    object.Items.push_back(std::move(*children));
  }
  if (!base) return object;

  // Depth counts files nested through `base`, with the first at 0; children keep the depth of
  // their file. A file at depth 16 may still be read, but may not name a base.
  if (depth == kDeepestBase) base->Fail("these files build on each other in a circle");
  ContentNode merged;
  base->Locating([&] { merged = ExpandFile(base->Text(), arguments ? &*arguments : nullptr, depth + 1); });
  // The base's own name would otherwise override the key under which this object was written.
  Take(merged, "name");
  merged.Key = object.Key;
  Overlay(merged, std::move(object));

  // An object's components are created before its children, whichever file added them.
  if (std::optional<ContentNode> children = Take(merged, "children")) merged.Items.push_back(std::move(*children));
  return merged;
}

ContentNode ExpandFile(std::string_view path, const ContentNode* arguments, int depth) {
  // A copy, since the steps below change the tree and the loaded asset must stay as it is.
  ContentNode file = *Resources::Load<ContentNode>(path);
  const ContentNode params = Take(file, "params").value_or(ContentNode());
  if (arguments) {
    for (const ContentNode& argument : arguments->Map()) {
      if (!params.Find(argument.Key)) argument.Fail(Concat(path, " has no parameter '", argument.Key, "'"));
    }
  }
  for (const ContentNode& param : params.Map()) {
    const ContentNode* given = arguments ? arguments->Find(param.Key) : nullptr;
    // The parameter's own entry is its default. Each pass covers what earlier ones inserted, so a
    // value may mention a parameter declared after it.
    Substitute(file, "$" + param.Key, given ? *given : param);
  }
  return ExpandObject(std::move(file), depth);
}

}  // namespace

ContentNode ExpandObjectFile(std::string_view path) { return ExpandFile(path, nullptr, 0); }
