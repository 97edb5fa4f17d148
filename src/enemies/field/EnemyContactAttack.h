#pragma once

#include "platform/scene/Component.h"

/// The behaviour of an enemy that does nothing at all, such as a harmless core.
class EnemyContactAttack : public Component {};
