#pragma once

#include <mutex>
#include <set>

#include "bake/System.h"

/// A short name for some bytes, which changes when they do.
std::string Fingerprint(std::string_view bytes);

/// One run of the bake: it finds sources for the steps, remembers their slow work, and collects their outputs.
/// The steps may call it from several threads.
class Bake {
 public:
  Bake(Path content, Path output, Path cache);

  /// The content's files with an extension, in name order.
  std::vector<Path> Sources(std::string_view extension) const;

  /// The name by which the game loads a source: its path within the content, less the extension.
  std::string ResourcePath(const Path& source) const;

  /// The file that `make` writes to the path it is given. `inputs` must hold everything that the result depends on,
  /// for `make` runs only when no earlier bake has seen them.
  Path Cached(std::string_view inputs, std::string_view extension, const std::function<void(const Path&)>& make) const;

  /// Puts a file into the output; one that is already right is left untouched.
  void Publish(const Path& name, std::string_view bytes);

  /// Deletes every file of the output that this run has not published.
  void RemoveStaleOutputs();

 private:
  Path Content;
  Path Output;
  Path Cache;
  std::mutex Lock;
  std::set<Path> Published;
};
