#pragma once

#include "platform/scene/Component.h"

/// Shows the version, marked in the trial build.
class VersionText : public Component {
 public:
  std::string Version;

  static void Describe(Schema<VersionText>& schema);

 private:
  void OnFirstFrame() override;
};
