#include "board/objects/behaviours/GrowBehaviour.h"

#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(GrowBehaviour);

void GrowBehaviour::Initialize(CampObjectBase& host) {
    ObjectBehaviour::Initialize(host);
    _spec = Global::SpecMgr().TryGetGrowBehaviourSpec(host.ObjectID());
    if (!_spec) RemoveImmediate();
}

void GrowBehaviour::StartGrowing() {
    auto& record = Record().GrowData;
    if (!record) record = std::make_shared<ObjectGrowDataToSave>();
    // A new object holds its creation ticks, which are always more than the time to grow.
    const auto saved = static_cast<float>(record->SpawnTime());
    _remainSec = record->SpawnTime() == 0 || saved > _spec->GrowTime ? _spec->GrowTime : saved;
    if (_remainSec <= 0) _remainSec = 1;
    StartRoutine(Growing());
}

Routine GrowBehaviour::Growing() {
    while (_remainSec >= 0) {
        co_await NextFrame();
        CampObjectBase* host = HostObject().Get();
        if (!host || !host->Data()) co_return;
        // Off the board, as in a drag's flight, it waits; on land that needs healing it starts again.
        if (!host->IsAssignedToCell()) continue;
        if (host->IsRequiredHeal()) {
            _remainSec = _spec->GrowTime;
        } else {
            _remainSec -= Time::Delta();
            host->Data()->GrowData->SetSpawnTime(static_cast<std::int64_t>(_remainSec));
        }
    }
    Grow();
}

void GrowBehaviour::Grow() {
    const Handle<CampObjectBase> host = HostObject();
    const int resultID = _spec->ResultID;
    if (CampEngine::IsHoveringObject(*host)) {
        // Dropping it may merge it away; then there is nothing left to grow.
        CampEngine::ForceTouchEndHoveringObject();
        if (!host || !host->Data() || !host->Campcell()) return;
    }
    CampCell* cell = host->Campcell();
    host->DespawnByGrow();
    CampEngine::TrySpawnAndSetObjectToTargetCellBubblingGuranteed(cell, resultID, eAttachType::GROW_BEHAVIOUR);
}
