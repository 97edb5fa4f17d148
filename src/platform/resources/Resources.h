#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Concat.h"
#include "platform/Names.h"
#include "platform/Service.h"
#include "platform/resources/Asset.h"
#include "platform/routines/Routine.h"

/// The baked content's folder, and every asset that has been loaded from it.
class ResourceCache : public Service<ResourceCache> {
 public:
  using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  explicit ResourceCache(std::string folder) : Folder(std::move(folder)) {}

  const std::string Folder;

  /// By the name of the asset's class.
  std::map<std::string_view, Shelf> Shelves;
};

/// Assets by path, without an extension. A class of asset has `static Asset<T> Load(std::string_view path)`, which
/// gives nothing for a path that holds none, and `static std::vector<std::string> List(std::string_view folder)`.
namespace Resources {

/// A whole file of the baked content.
std::optional<std::string> ReadFile(std::string_view file);

/// The paths of the files in and under a folder that end in `extension`, without it, in name order.
std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension);

/// Frees the assets that nobody holds.
void ReleaseUnused();

/// The asset, or nothing when there is none.
template <class T>
Asset<T> Find(std::string_view path) {
  ResourceCache::Shelf& shelf = ResourceCache::Current().Shelves[TypeName<T>()];
  if (const auto found = shelf.find(path); found != shelf.end()) {
    return std::static_pointer_cast<const T>(found->second);
  }
  Asset<T> asset = T::Load(path);
  if (asset) shelf.emplace(path, asset);
  return asset;
}

/// An asset that content must provide.
template <class T>
Asset<T> Load(std::string_view path) {
  Asset<T> asset = Find<T>(path);
  if (!asset) throw ContentError(Concat("nothing at the path '", path, "'"));
  return asset;
}

/// Every asset in and under a folder, in name order.
template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
  std::vector<Asset<T>> assets;
  for (const std::string& path : T::List(folder)) assets.push_back(Load<T>(path));
  return assets;
}

/// The assets whose paths start as a pattern such as "Sprite/Enemy/Bat_*" does; there must be one.
template <class T>
std::vector<Asset<T>> LoadMatching(std::string_view pattern) {
  if (!pattern.ends_with('*')) return {Load<T>(pattern)};
  std::vector<Asset<T>> assets;
  for (const std::string& path : T::List(pattern.substr(0, pattern.rfind('/')))) {
    if (path.starts_with(pattern.substr(0, pattern.size() - 1))) assets.push_back(Load<T>(path));
  }
  if (assets.empty()) throw ContentError(Concat("nothing matches '", pattern, "'"));
  return assets;
}

/// Loads an asset in a later frame, and ends once `Find` can answer for it without reading.
template <class T>
Routine LoadInBackground(std::string path) {
  co_await NextFrame();
  Find<T>(path);
}

}  // namespace Resources
