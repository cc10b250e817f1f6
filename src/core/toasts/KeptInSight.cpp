/*
 * Registers the two marker components, which hold no data or behaviour.
 */
#include "core/toasts/KeptInSight.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(KeptInSight);
REGISTER_COMPONENT(ReadBeforeThePress);
