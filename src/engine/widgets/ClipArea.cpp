/*
 * Registers the component; its whole effect is one flag set while restyling.
 */
#include "engine/widgets/ClipArea.h"

#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(ClipArea);
