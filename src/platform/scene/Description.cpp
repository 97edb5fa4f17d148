/*
 * Finds the parts of a class description by name and applies them to a live object. An entry's key
 * picks the field, whose type then reads the value straight into the field's address inside
 * `owner`.
 */
#include "platform/scene/Description.h"

#include "platform/Concat.h"

namespace {

template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
  for (const Info& info : list) {
    if (info.Name == name) return &info;
  }
  return nullptr;
}

}  // namespace

const FieldInfo* Description::FindField(std::string_view name) const { return FindNamed(Fields, name); }

const MethodInfo* Description::FindMethod(std::string_view name) const { return FindNamed(Methods, name); }

void Description::ReadField(void* owner, const ContentNode& entry, Object& self) const {
  const FieldInfo* field = FindField(entry.Key);
  // The next line uses the field, so `Fail` has to leave by throwing.
  if (!field) entry.Fail(Concat("unknown key '", entry.Key, "'"));
  entry.Locating([&] { field->Type->Read(field->Address(owner), entry, self); });
}

void Description::Check(void* owner, const ContentNode& source) const {
  for (const auto& check : Checks) source.Locating([&] { check(owner); });
}

// Null for an unknown name, which leaves the error to the caller.
ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = Types.find(name);
  return found == Types.end() ? nullptr : found->second;
}
