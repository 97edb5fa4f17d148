#include "platform/widgets/Canvas.h"

#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/widgets/Interface.h"

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("Order", &Canvas::Order); }

float Canvas::Scale() { return std::min(Screen::Size().X / kReferenceSize.X, Screen::Size().Y / kReferenceSize.Y); }

void Canvas::OnEnable() { Interface::Current().Show(*this); }

void Canvas::OnDisable() { Interface::Current().Hide(*this); }
