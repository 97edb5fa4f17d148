#include "platform/scene/Time.h"

#include "platform/math/Scalar.h"

void Clock::BeginFrame(float realSeconds) {
  ++Frame;
  RealDelta = realSeconds;
  Delta = FrameDelta = realSeconds * Scale;
  RealNow += RealDelta;
  Now += Delta;
  Unstepped += Delta;
}

bool Clock::NextPhysicsStep() {
  InPhysicsStep = Unstepped >= kStep;
  Delta = InPhysicsStep ? kStep : FrameDelta;
  if (InPhysicsStep) {
    Unstepped -= kStep;
    ++PhysicsSteps;
  }
  return InPhysicsStep;
}

float Clock::StepBlend() const { return Clamp01((static_cast<float>(Unstepped) + Shown * FrameDelta) / kStep); }
