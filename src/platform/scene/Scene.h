#pragma once

#include "platform/resources/Resources.h"
#include "platform/scene/Object.h"

/// A dormant tree of objects, read from a content file, of which the game makes copies.
struct Template {
  std::unique_ptr<Object> Root;

  static Asset<Template> Load(std::string_view path);
  static std::vector<std::string> List(std::string_view folder);
};

namespace Scene {

/// The parent of the objects at the top of the scene.
Object& Root();

/// The active objects with a tag, oldest first. Copy the list before walking it if the walk changes who is in it.
const std::vector<Object*>& Tagged(std::string_view tag);

/// The first active object of that name anywhere in the scene, or nothing.
Ref<Object> FindByName(std::string_view name);

/// Copies a template under `parent`, or to the top of the scene, in the local place that it was stored with. The
/// copy's creation and enabling steps have run when this returns.
Ref<Object> Spawn(const Asset<Template>& original, Ref<Object> parent = {});

/// The same, at a position and an angle in the world.
Ref<Object> Spawn(const Asset<Template>& original, Vec2 position, float angle = 0, Ref<Object> parent = {});

/// Copies a live object: its described fields, with references into itself re-pointed to the copy.
Ref<Object> Copy(const Object& original, Vec2 position, float angle = 0, Ref<Object> parent = {});

/// Destroys every object and builds the scene anew, at the start of the next frame.
void Reload();

}  // namespace Scene
