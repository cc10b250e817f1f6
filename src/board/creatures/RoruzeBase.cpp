#include "board/creatures/FriendRoruzeBase.h"
#include "engine/scene/ComponentRegistry.h"

// TODO(board/creatures)
REGISTER_COMPONENT(RoruzeBase);
REGISTER_COMPONENT(FriendRoruzeBase);
