#include "platform/widgets/Binding.h"

#include "platform/scene/Schema.h"

Binding Binding::Read(const ContentNode& node, Object& self) {
  if (node.IsEmpty()) return {};

  Binding binding;
  if (node.IsScalar()) {
    binding = {self, node.Text()};
    while (binding.Target && !binding.Target->Receives(binding.Method)) binding.Target = binding.Target->Parent();
  } else {
    const std::vector<ContentNode>& parts = node.List();
    if (parts.size() != 2 && parts.size() != 3) node.Fail("expected [path, Method] or [path, Method, argument]");
    binding = {self.Require(parts[0].Text()), parts[1].Text(), parts.size() == 3 ? parts[2].Int() : 0};
  }
  if (!binding.Target || !binding.Target->Receives(binding.Method)) {
    node.Fail(Concat("nothing receives the method '", binding.Method, "'"));
  }
  return binding;
}

void Binding::Describe(Schema<Binding>& schema) { schema.Field("Target", &Binding::Target); }

void Binding::Invoke() const {
  if (Target) Target->Send(Method, Argument);
}
