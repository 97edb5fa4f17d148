/*
 * Runs a bare engine on YAML text by shelving the parsed nodes in the resource cache, under the
 * path that the engine opens as its scene.
 */
#include "support/Sandbox.h"

namespace {

void Shelve(const std::string& path, ContentNode file) {
  ResourceCache::Current().Shelves[TypeName<ContentNode>()][path] = std::make_shared<ContentNode>(std::move(file));
}

EngineSetup InSandbox(EngineSetup setup) {
  setup.ContentFolder = CONTENT_FOLDER;
  setup.ScenePath = "Sandbox";
  return setup;
}

}  // namespace

Sandbox::Sandbox(const std::string& scene, EngineSetup setup) : Platform(InSandbox(std::move(setup))) {
  ContentNode children = ContentNode::Parse(scene, "Sandbox.yaml");
  children.Key = "children";
  // Has to be shelved before the first frame, which looks the scene up and builds it.
  Shelve("Sandbox", {.Form = ContentNode::Kind::Map, .Items = {children}});
}

void Sandbox::AddFile(const std::string& path, const std::string& yaml) {
  Shelve(path, ContentNode::Parse(yaml, path + ".yaml"));
}

void Sandbox::Run(int frames, float frameSeconds) {
  for (int i = 0; i < frames; ++i) Platform.Frame(frameSeconds);
}
