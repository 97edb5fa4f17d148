/*
 * Wraps files, child processes, threads and scratch folders in calls that throw on failure.
 * RunTool sends a program's output to a file in a ScratchFolder, so no pipe has to be drained
 * while the program runs. Drafts carry the thread's id and scratch folders get unique names, so
 * that jobs under InParallel do not overwrite each other's temporary files.
 */
#include "bake/System.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

std::string ReadFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  // Flushed before the test, because a full disk may only show once the buffer is written out.
  if (!(stream << bytes << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

void CreateAtomically(const Path& file, const std::function<void(const Path&)>& write) {
  std::filesystem::create_directories(file.parent_path());
  // Beside the target, since a rename cannot cross file systems. Thread 71 writes clip.ogg as
  // draft-71-clip.ogg.
  const Path draft = file.parent_path() / ("draft-" + std::to_string(gettid()) + "-" + file.filename().string());
  try {
    write(draft);
    std::filesystem::rename(draft, file);
  } catch (...) {
    // When `write` failed before making the draft, this just returns false, and the first
    // exception is still the one passed on.
    std::filesystem::remove(draft);
    throw;
  }
}

std::string RunTool(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  const ScratchFolder scratch;
  const Path log = scratch / "log";
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
  // The actions run in order, so stderr joins stdout after that has become the log.
  posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));

  int status = 0;
  const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Read before the check, because the output is also the error message.
  std::string printed = ReadFile(log);
  if (!succeeded) throw std::runtime_error(command[0] + " failed: " + printed);
  return printed;
}

void Blaming(const std::string& culprit, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    throw std::runtime_error(culprit + ": " + error.what());
  }
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto takeWork = [&] {
    try {
      for (size_t index = next++; index < count; index = next++) work(index);
    } catch (...) {
      // The other workers finish the index in hand and then find none left.
      next = count;
      throw;
    }
  };
  // hardware_concurrency may return 0 when it cannot tell.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, takeWork);
  // When get throws, the destructors of the remaining futures still wait for their threads, so
  // none outlives `next` and `work`.
  for (auto& worker : workers) worker.get();
}

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "glimmerhaven-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error(pattern + ": cannot be created");
  Folder = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder, ignored);
}
