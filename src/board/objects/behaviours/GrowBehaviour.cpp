#include "board/objects/behaviours/GrowBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

/// Frame lengths do not add up exactly: a time left that lands on a whole second comes out a hair below it.
constexpr double Slack = 1e-6;

}  // namespace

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
    _routine.Stop();
    _countedFrom.reset();
    _routine = StartRoutine(Growing());
}

float GrowBehaviour::RemainSec() const {
    if (!_countedFrom) return _remainSec;
    return static_cast<float>(_stretch - (Time::Now() - *_countedFrom));
}

bool GrowBehaviour::IsHostGone() const {
    const CampObjectBase* host = HostObject().Get();
    return !host || !host->Data();
}

bool GrowBehaviour::CanCount() const {
    const CampObjectBase& host = *HostObject();
    return host.IsAssignedToCell() && !host.IsRequiredHeal();
}

void GrowBehaviour::CountTo(double left) {
    _remainSec = static_cast<float>(left);
    // From the exact time: a float rounded up to the next whole second would hold that second for a second more.
    HostObject()->Data()->GrowData->SetSpawnTime(static_cast<std::int64_t>(left + Slack));
}

Routine GrowBehaviour::Growing() {
    co_await NextFrame();
    // Each wait below ends in a frame that counts, as a count frame by frame would count it.
    while (true) {
        if (IsHostGone()) co_return;
        // Off the board, as in a drag's flight, it waits; only being put on cells ends that (`OnCellsChanged`), so it
        // is not asked until then.
        if (!HostObject()->IsAssignedToCell()) {
            co_await Wait{.frames = 1,
                          .condition = [this] { return IsHostGone() || HostObject()->IsAssignedToCell(); },
                          .untilWoken = true};
            continue;
        }
        // On land that needs healing it starts again, and the scheduler asks once a frame whether it may count.
        if (HostObject()->IsRequiredHeal()) {
            _remainSec = _spec->GrowTime;
            co_await Wait{.frames = 1, .condition = [this] { return IsHostGone() || CanCount(); }};
            continue;
        }
        // From the start of this frame the time runs on the clock, waking only as each of its whole seconds goes by,
        // which is when the record's whole seconds change. Taking the host off its cells ends that
        // (`OnCellsChanged`); land to heal is found at the next whole second.
        _countedFrom = Time::Now() - Time::Delta();
        _stretch = _remainSec;
        while (CanCount()) {
            const double left = _stretch - (Time::Now() - *_countedFrom);
            CountTo(left);
            const double recorded = left + Slack;
            if (recorded < 0) {
                _countedFrom.reset();
                Grow();
                co_return;
            }
            co_await Seconds(recorded - std::floor(recorded));
            if (IsHostGone()) co_return;
        }
        _countedFrom.reset();
    }
}

void GrowBehaviour::OnCellsChanged() {
    if (!IsRunning()) return;
    const std::optional<double> countedFrom = std::exchange(_countedFrom, std::nullopt);
    // A wait off its cells is asked again from now on.
    if (!countedFrom) return _routine.Wake();
    if (IsHostGone()) return;
    // The frame in which the host leaves does not count, as it would not in a count frame by frame; what is left
    // stays at least 0, since the clock would have ended the count otherwise.
    const double counted = Time::Now() - Time::Delta() - *countedFrom;
    CountTo(std::max(_stretch - std::max(counted, 0.0), 0.0));
    _routine.Stop();
    _routine = StartRoutine(Growing());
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
