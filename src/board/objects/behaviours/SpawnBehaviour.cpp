#include "board/objects/behaviours/SpawnBehaviour.h"

#include <algorithm>
#include <climits>
#include <cmath>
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
    if (record->RemainSpawnCount() == CountNotSet) record->SetRemainSpawnCount(_spawnSpec->Limit);
    CheckShrinking();
    StartSpawning();
}

void SpawnBehaviour::OnDespawn() {
    _routine.Stop();
    _countedFrom.reset();
    if (HostObject()) HostObject()->UpdateShinkingScale(1, 0);
}

bool SpawnBehaviour::IsInvalidObject() const {
    const CampObjectBase* host = HostObject().Get();
    if (!host || !host->Data() || !host->Data()->SpawnData) return false;
    if (host->Data()->SpawnData->RemainSpawnCount() != 0) return false;
    SRLog::LogErrorFormat("Invalid spawner: {}", host->Object().Name());
    return true;
}

void SpawnBehaviour::RestoreObject() {
    _spawnSpec = Global::SpecMgr().TryGetSpawnBehaviourSpec(HostObject()->ObjectID());
    if (!_spawnSpec) return;
    auto& record = Record().SpawnData;
    if (!record) record = std::make_shared<ObjectSpawnDataToSave>();
    record->SetRemainSpawnCount(_spawnSpec->Limit);
    record->SetNextSpawnTime(_spawnSpec->MaxTime);
    StartSpawning();
}

float SpawnBehaviour::NewWait() const {
    return Random::Range(static_cast<float>(_spawnSpec->MinTime), static_cast<float>(_spawnSpec->MaxTime));
}

void SpawnBehaviour::StartSpawning() {
    const ObjectSpawnDataToSave& record = *Record().SpawnData;
    if (record.RemainSpawnCount() == 0) return;
    const bool isResumable = record.NextSpawnTime() > 0 && record.NextSpawnTime() <= _spawnSpec->MaxTime;
    RandomWaitSec = isResumable ? static_cast<float>(record.NextSpawnTime()) : NewWait();
    _routine.Stop();
    _countedFrom.reset();
    _routine = StartRoutine(Spawning());
}

Routine SpawnBehaviour::Spawning() {
    while (true) {
        while (RandomWaitSec > 0) {
            co_await NextFrame();
            if (!HasSpawnRecord()) co_return;
            // Off its cells or on land to heal, it is asked once a frame whether it may count, as before, but by the
            // scheduler, which wakes it only in the frame in which the answer changes. On no cell at all only being
            // put on cells can change it (`OnCellsChanged`), so it is not asked until then.
            if (!CanCount()) {
                co_await Wait{.frames = 1,
                              .condition = [this] { return !HasSpawnRecord() || CanCount(); },
                              .untilWoken = !HostObject()->IsAssignedToCell()};
                if (!HasSpawnRecord()) co_return;
            }
            // From the start of this frame the wait runs on the clock, waking only as each of its whole seconds goes
            // by. Taking the host off its cells, the one way that it stops standing where it may spawn, ends that
            // (`OnCellsChanged`).
            _countedFrom = Time::Now() - Time::Delta();
            _stretch = RandomWaitSec;
            while (true) {
                const double left = _stretch - (Time::Now() - *_countedFrom);
                SetWait(left);
                if (left <= 0 || !CanCount()) break;
                co_await Seconds(left - std::ceil(left) + 1);
                if (!HasSpawnRecord()) break;
            }
            _countedFrom.reset();
            if (!HasSpawnRecord()) co_return;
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

void SpawnBehaviour::OnCellsChanged() {
    if (!IsRunning()) return;
    const std::optional<double> countedFrom = std::exchange(_countedFrom, std::nullopt);
    // A wait off its cells is asked again from now on.
    if (!countedFrom) return _routine.Wake();
    // A host that goes takes its record with it, and the routine ends with the behaviour.
    if (!HasSpawnRecord()) return;
    // The frame in which the host leaves does not count, as it would not in a wait counted frame by frame. What is
    // left stays above 0, since the clock would have ended the wait otherwise.
    constexpr double Least = 1e-4;
    const double counted = Time::Now() - Time::Delta() - *countedFrom;
    SetWait(std::max(_stretch - std::max(counted, 0.0), Least));
    _routine.Stop();
    _routine = StartRoutine(Spawning());
}

bool SpawnBehaviour::HasSpawnRecord() const {
    const CampObjectBase* host = HostObject().Get();
    return host && host->Data() && host->Data()->SpawnData;
}

bool SpawnBehaviour::CanCount() const {
    const CampObjectBase& host = *HostObject();
    return host.IsAssignedToCell() && !host.IsRequiredHeal();
}

void SpawnBehaviour::SetWait(double seconds) {
    RandomWaitSec = static_cast<float>(seconds);
    // From the exact time: a float rounded up to the next whole second would hold that second for a second more.
    HostObject()->Data()->SpawnData->SetNextSpawnTime(static_cast<std::int64_t>(seconds));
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
    record.SetRemainSpawnCount(record.RemainSpawnCount() - 1);
    CheckShrinking();
    if (record.RemainSpawnCount() > 0) return false;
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
    // Of the nearest, one that no cloud hides and that shows clear of the HUD, so that the player sees what came and
    // can tap it.
    return nearest.empty() ? nullptr : Random::Pick(CampEngine::InSightIfAny(camp->ClearOfCloudsIfAny(nearest)));
}

void SpawnBehaviour::CheckShrinking() {
    if (_spawnSpec->Limit == Unlimited || _spawnSpec->Limit == 0 || !HostObject()) return;
    const auto& record = Record().SpawnData;
    if (!record) return;
    ShrinkRule::Apply(*HostObject(),
                      static_cast<float>(record->RemainSpawnCount()) / static_cast<float>(_spawnSpec->Limit));
}
