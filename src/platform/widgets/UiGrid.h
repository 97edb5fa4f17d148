#pragma once

#include "platform/widgets/Widget.h"

/// Sets the anchor and position of its active children's `UiRect`s, so that they lie in rows from its top left.
class UiGrid : public Widget {
 public:
  /// Each child is centred in a cell of this size.
  Vec2 Cell;

  /// 0 for a single row.
  int Columns = 0;

  static void Describe(Schema<UiGrid>& schema);

 private:
  void Arrange(Placement& placement) override;
};
