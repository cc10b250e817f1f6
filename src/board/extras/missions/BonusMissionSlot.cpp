/*
 * Registers the bonus mission slot component with the engine's scene registry.
 */
#include "board/extras/missions/BonusMissionSlot.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(BonusMissionSlot);
