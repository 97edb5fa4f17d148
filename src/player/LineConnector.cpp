/*
 * Each frame redraws the line from this object's position to the target's, shifting each end by
 * its margin. Without a target the line is hidden and keeps its last points.
 */
#include "player/LineConnector.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/Schema.h"

void LineConnector::Describe(Schema<LineConnector>& schema) {
  schema.Field("TargetObj", &LineConnector::TargetObj)
      .Field("BeforeMargin", &LineConnector::BeforeMargin)
      .Field("TargetMargin", &LineConnector::TargetMargin);
}

void LineConnector::OnCreate() { LineRen = Require<LineRenderer>(); }

void LineConnector::OnFrame() {
  LineRen->SetEnabled(static_cast<bool>(TargetObj));
  if (TargetObj) LineRen->Points = {Position() + BeforeMargin, TargetObj->Position() + TargetMargin};
}
