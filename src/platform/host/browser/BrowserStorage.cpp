/*
 * Keeps each name as one prefixed item in the page's local storage. The page offers no rename, so
 * that is a read, a write and a removal.
 */
#include "platform/host/browser/BrowserStorage.h"

#include <cstdlib>
#include <memory>

#include "platform/host/browser/Imports.h"

namespace {

/// Other pages of the same site share the storage.
std::string KeyOf(const std::string& name) { return "glimmerhaven/" + name; }

}  // namespace

std::optional<std::string> BrowserStorage::Read(const std::string& name) {
  const std::unique_ptr<char, void (*)(void*)> text(PageReadItem(KeyOf(name).c_str()), std::free);
  if (!text) return std::nullopt;
  return text.get();
}

bool BrowserStorage::Write(const std::string& name, std::string_view bytes) {
  // The view need not end in a zero, so it is copied into a string that does.
  return PageWriteItem(KeyOf(name).c_str(), std::string(bytes).c_str());
}

bool BrowserStorage::Rename(const std::string& from, const std::string& to) {
  const std::optional<std::string> bytes = Read(from);
  // The old item goes last, so a refused write leaves it in place.
  return bytes && Write(to, *bytes) && Remove(from);
}

bool BrowserStorage::Remove(const std::string& name) { return PageWriteItem(KeyOf(name).c_str(), nullptr); }
