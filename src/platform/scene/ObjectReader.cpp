/*
 * Builds an object tree from content in three passes. The first creates the objects, attaches
 * their components and queues each component with its source node; the second reads the fields,
 * and the third runs the checks. The queue points into the expanded tree, which must stay alive
 * and unchanged until the last pass ends.
 */
#include "platform/scene/ObjectReader.h"

#include "platform/scene/Expansion.h"
#include "platform/scene/Schema.h"

namespace {

Vec2 ReadVec2(const ContentNode& node) {
  Vec2 value;
  ReadValue(value, node);
  return value;
}

}  // namespace

std::unique_ptr<Object> ObjectReader::Read(std::string_view path) {
  const ContentNode tree = ExpandObjectFile(path);
  // "Props/Barrel" gives "Barrel"; without a slash, `npos` + 1 wraps to 0 and the whole path is
  // the name. A `name` entry replaces it.
  auto root = std::make_unique<Object>(std::string(path.substr(path.rfind('/') + 1)));

  // Fields come after the whole tree, since they may refer to any of it, and checks after all fields.
  ObjectReader reader;
  reader.Build(*root, tree);
  for (const Unread& unread : reader.Components) ReadFields(*unread.Target, *unread.Source);
  for (const Unread& unread : reader.Components) {
    unread.Target->Type().Check(dynamic_cast<void*>(unread.Target), *unread.Source);
  }
  return root;
}

void ObjectReader::Build(Object& object, const ContentNode& node) {
  for (const ContentNode& entry : node.Map()) entry.Locating([&] { ReadEntry(object, entry); });
}

void ObjectReader::ReadEntry(Object& object, const ContentNode& entry) {
  const std::string& key = entry.Key;
  if (key == "name") {
    object.Name = entry.Text();
  } else if (key == "tag") {
    object.SetTag(entry.IsEmpty() ? "" : entry.Text());
  } else if (key == "layer") {
    object.SetLayer(entry.Text());
  } else if (key == "active") {
    // Set directly, as `SetActive` would also refresh activity in the middle of building.
    object.ActiveSelf = entry.Bool();
  } else if (key == "position") {
    object.SetLocalPosition(ReadVec2(entry));
  } else if (key == "angle") {
    object.SetLocalAngle(entry.Float());
  } else if (key == "scale") {
    object.SetScale(ReadVec2(entry));
  } else if (key == "children") {
    // The key names the child unless it has a `name` entry of its own.
    for (const ContentNode& child : entry.Map()) Build(object.Adopt(std::make_unique<Object>(child.Key)), child);
  } else if (ComponentType* type = ComponentRegistry::Current().Find(key)) {
    Components.push_back({&object.Attach(*type), &entry});
  } else {
    entry.Fail(Concat("unknown key or component '", key, "'"));
  }
}

void ObjectReader::ReadFields(Component& component, const ContentNode& source) {
  for (const ContentNode& entry : source.Map()) {
    // Taken before the described fields, so a field of that name would not be reached.
    if (entry.Key == "enabled") {
      component.Enabled = entry.Bool();
    } else {
      // The cast gives the address of the complete object, whichever base the reference is to, and
      // fields are located from there.
      component.Type().ReadField(dynamic_cast<void*>(&component), entry, component.Self());
    }
  }
}
