#include "board/objects/behaviours/SpawnBehaviour.h"

#include <climits>
#include <vector>

#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/modules/ModuleWeather.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/behaviours/ShrinkRule.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/BehaviourSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "save/objects/SCampObjectData.h"

REGISTER_COMPONENT(SpawnBehaviour);

namespace {

constexpr int Unlimited = -1;
constexpr int CountNotSet = INT_MIN;
/// Design data whose waits are never above 0 would try for ever within one frame.
constexpr int MaxAttemptsAFrame = 100;

}  // namespace

void SpawnBehaviour::Initialize(CampObjectBase& host) {
    ObjectBehaviour::Initialize(host);
    _spawnSpec = Global::SpecMgr().TryGetSpawnBehaviourSpec(host.ObjectID());
    if (!_spawnSpec) RemoveImmediate();
}

void SpawnBehaviour::OnSpawn() {
    auto& record = Record().SpawnData;
    if (!record) record = std::make_shared<ObjectSpawnDataToSave>();
    if (record->remainSpawnCount == CountNotSet) record->remainSpawnCount = _spawnSpec->Limit;
    CheckShrinking();
    StartSpawning();
}

void SpawnBehaviour::OnDespawn() {
    _routine.Stop();
    if (HostObject()) HostObject()->UpdateShinkingScale(1, 0);
}

bool SpawnBehaviour::IsInvalidObject() const {
    const CampObjectBase* host = HostObject().Get();
    if (!host || !host->Data() || !host->Data()->SpawnData) return false;
    if (host->Data()->SpawnData->remainSpawnCount != 0) return false;
    SRLog::LogErrorFormat("Invalid spawner: {}", host->Object().Name());
    return true;
}

void SpawnBehaviour::RestoreObject() {
    _spawnSpec = Global::SpecMgr().TryGetSpawnBehaviourSpec(HostObject()->ObjectID());
    if (!_spawnSpec) return;
    auto& record = Record().SpawnData;
    if (!record) record = std::make_shared<ObjectSpawnDataToSave>();
    record->remainSpawnCount = _spawnSpec->Limit;
    record->nextSpawnTime = _spawnSpec->MaxTime;
    StartSpawning();
}

float SpawnBehaviour::NewWait() const {
    return Random::Range(static_cast<float>(_spawnSpec->MinTime), static_cast<float>(_spawnSpec->MaxTime));
}

void SpawnBehaviour::StartSpawning() {
    const ObjectSpawnDataToSave& record = *Record().SpawnData;
    if (record.remainSpawnCount == 0) return;
    const bool isResumable = record.nextSpawnTime > 0 && record.nextSpawnTime <= _spawnSpec->MaxTime;
    RandomWaitSec = isResumable ? static_cast<float>(record.nextSpawnTime) : NewWait();
    _routine.Stop();
    _routine = StartRoutine(Spawning());
}

Routine SpawnBehaviour::Spawning() {
    while (true) {
        while (RandomWaitSec > 0) {
            co_await NextFrame();
            CampObjectBase* host = HostObject().Get();
            if (!host || !host->Data() || !host->Data()->SpawnData) co_return;
            if (!host->IsAssignedToCell() || host->IsRequiredHeal()) continue;
            RandomWaitSec -= Time::Delta();
            host->Data()->SpawnData->nextSpawnTime = static_cast<std::int64_t>(RandomWaitSec);
        }
        int attempts = 0;
        do {
            if (TrySpawnOnce()) co_return;
            RandomWaitSec = NewWait();
        } while (RandomWaitSec <= 0 && ++attempts < MaxAttemptsAFrame);
        if (RandomWaitSec <= 0) {
            SRLog::LogErrorFormat("SpawnBehaviour: the waits of {} are never above 0", _spawnSpec->ObjectID);
            RandomWaitSec = 1;
        }
    }
}

bool SpawnBehaviour::TrySpawnOnce() {
    CampBase* camp = CampEngine::GetCamp();
    if (!camp || camp->GetEmptyCellCount() == 0) return false;
    const std::optional<int> rolled = _spawnSpec->DiceResult.TryRollDice();
    if (!rolled) return false;
    CampObjectBase& host = *HostObject();
    const int id = CampEngine::Mod_Weather().GetBoostSpawn(host.ChainID(), *rolled);
    CampCell* target = TryGetSpawnTargetCell();
    if (!target) return false;

    if (ModuleFloatingObjectManager::IsFloatingObject(id)) {
        CampEngine::Mod_FloatingObjectMgr().ReleaseFrom(id, host.GetPosition());
        return false;
    }
    const Handle<CampObjectBase> alive = HostObject();
    const ePlacement placed =
        CampEngine::SpawnAndMoveObjectToTargetCell(host.Campcell(), target, id, eAttachType::SPAWN_BEHAVIOUR_RELEASE);
    if (!alive || !IsHandedOut(placed)) return !alive;

    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_object_spawn);
    host.DoSpawnBehaviourTween();
    if (_spawnSpec->Limit == Unlimited) return false;
    ObjectSpawnDataToSave& record = *Record().SpawnData;
    --record.remainSpawnCount;
    CheckShrinking();
    if (record.remainSpawnCount > 0) return false;
    host.DespawnBySpawn();
    return true;
}

CampCell* SpawnBehaviour::TryGetSpawnTargetCell() const {
    const CampBase* camp = CampEngine::GetCamp();
    const CampCell* origin = HostObject() ? HostObject()->Campcell() : nullptr;
    if (!camp || !origin) return nullptr;
    std::vector<CampCell*> nearest;
    int nearestDistance = INT_MAX;
    for (const Vec2Int offset : SpawnArea) {
        CampCell* cell = camp->GetEmptyCell(origin->PosX() + offset.x, origin->PosY() + offset.y);
        if (!cell || !cell->IsAssignable()) continue;
        const int distance = offset.x * offset.x + offset.y * offset.y;
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest.clear();
        }
        if (distance == nearestDistance) nearest.push_back(cell);
    }
    return nearest.empty() ? nullptr : Random::Pick(nearest);
}

void SpawnBehaviour::CheckShrinking() {
    if (_spawnSpec->Limit == Unlimited || _spawnSpec->Limit == 0 || !HostObject()) return;
    const auto& record = Record().SpawnData;
    if (!record) return;
    ShrinkRule::Apply(*HostObject(),
                      static_cast<float>(record->remainSpawnCount) / static_cast<float>(_spawnSpec->Limit));
}
