#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the bake asks of the operating system. Every failure is thrown, with a message that a person can act on.

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

/// Has `write` fill a file of another name with the same extension, then renames it: nobody sees half a file.
void CreateAtomically(const Path& file, const std::function<void(const Path&)>& write);

/// Runs a program, with no shell, and returns what it printed. Throws that instead when the program fails.
std::string RunTool(const std::vector<std::string>& command);

/// Calls `work`, and puts `culprit` before the message of anything that it throws.
void Blaming(const std::string& culprit, const std::function<void()>& work);

/// Calls `work` with every index below `count`, on all cores. The first failure is thrown once all have stopped.
void InParallel(size_t count, const std::function<void(size_t)>& work);

/// A folder for the files that tools pass to each other; it is removed with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  Path operator/(const Path& name) const { return Folder / name; }

 private:
  Path Folder;
};
