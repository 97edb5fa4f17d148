#include "support/Sandbox.h"

namespace {

void Shelve(const std::string& path, ContentNode file) {
  ResourceCache::Current().Shelves[TypeName<ContentNode>()][path] = std::make_shared<ContentNode>(std::move(file));
}

}  // namespace

Sandbox::Sandbox(const std::string& scene) : Platform({.ContentFolder = CONTENT_FOLDER, .ScenePath = "Sandbox"}) {
  ContentNode children = ContentNode::Parse(scene, "Sandbox.yaml");
  children.Key = "children";
  Shelve("Sandbox", {.Form = ContentNode::Kind::Map, .Items = {children}});
}

void Sandbox::AddFile(const std::string& path, const std::string& yaml) {
  Shelve(path, ContentNode::Parse(yaml, path + ".yaml"));
}

void Sandbox::Run(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) Platform.Frame(frameSeconds);
}
