/*
 * Turns content nodes into plain values, vectors, colours and places in a list of names. The
 * codecs fall back on the ReadValue overloads for types that have no reading of their own.
 */
#include "platform/scene/Codec.h"

#include <charconv>

void ReadValue(bool& value, const ContentNode& node) { value = node.Bool(); }
void ReadValue(int& value, const ContentNode& node) { value = node.Int(); }
void ReadValue(float& value, const ContentNode& node) { value = node.Float(); }
void ReadValue(std::string& value, const ContentNode& node) { value = node.IsEmpty() ? "" : node.Text(); }

void ReadValue(Vec2& value, const ContentNode& node) {
  if (node.IsScalar()) {
    value = {node.Float(), node.Float()};
    return;
  }
  // An empty value has no items, so it fails here too.
  if (node.List().size() != 2) node.Fail("expected [x, y]");
  value = {node.Items[0].Float(), node.Items[1].Float()};
}

void ReadValue(Color& value, const ContentNode& node) {
  std::vector<float> channels;
  if (node.IsScalar()) {
    const std::string& hex = node.Text();
    for (size_t i = 0; i < hex.size(); i += 2) {
      uint8_t byte = 0;
      const char* end = hex.data() + std::min(i + 2, hex.size());
      // Both digits of a pair must be used up: "ffc" leaves one for its second pair, so the parse
      // stops a character short and fails.
      if (std::from_chars(&hex[i], end, byte, 16).ptr != &hex[i] + 2) node.Fail("expected a colour such as ffcc00");
      channels.push_back(static_cast<float>(byte) / 255);
    }
  } else {
    for (const ContentNode& channel : node.List()) channels.push_back(channel.Float());
  }
  // Three channels get a full fourth, so ffcc00 becomes 1, 0.8, 0, 1.
  if (channels.size() == 3) channels.push_back(1);
  if (channels.size() != 4) node.Fail("expected a colour of three or four channels");
  value = {channels[0], channels[1], channels[2], channels[3]};
}

int ReadChoice(std::span<const std::string_view> names, const ContentNode& node) {
  std::string choices;
  for (size_t i = 0; i < names.size(); ++i) {
    // A place without a name keeps its number but cannot be chosen.
    if (names[i].empty()) continue;
    if (names[i] == node.Text()) return static_cast<int>(i);
    choices += Concat(choices.empty() ? "" : ", ", names[i]);
  }
  node.Fail(Concat("'", node.Text(), "' is none of ", choices));
}
