#include "board/objects/consume/ConsumeBehaviour.h"

#include "board/objects/CampObjectBase.h"

void ConsumeBehaviour::OnSpawn() {
    HostObject()->SetConsumeCount(1);
}
