#include "platform/widgets/EventSystem.h"

#include "platform/widgets/Interface.h"

Ref<Object> EventSystem::Selected() const { return Interface::Current().Presses.Selected(); }
