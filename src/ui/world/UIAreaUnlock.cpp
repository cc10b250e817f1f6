#include "ui/world/UIAreaUnlock.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(UIAreaUnlock);
