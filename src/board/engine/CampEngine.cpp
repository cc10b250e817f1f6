#include "board/engine/CampEngine.h"

#include "base/Guard.h"
#include "board/engine/CampEngineModule.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(CampEngine);

CampEngine::CampEngine() = default;
CampEngine::~CampEngine() = default;

bool CampEngine::IsConstructed() {
    return Registered() && !Registered()->_listModules.empty();
}

bool CampEngine::IsInited() {
    return Registered() && Registered()->_isInited;
}

/// One module's failure does not keep the others from their turn.
template <typename Call>
void CampEngine::ForEachModule(Call call) {
    for (size_t i = 0; i < _listModules.size(); ++i) {
        if (CampEngineModule* module = _listModules[i].Get()) Guard(module->Object().Name(), [&] { call(*module); });
    }
}

void CampEngine::Construct() {
    CreateModules();
}

void CampEngine::Init(eCampType type, const std::optional<CampInitParam>&) {
    _isInited = true;
    _currentCampType = type;
    ForEachModule([](CampEngineModule& module) { module.Init(); });
    ForEachModule([](CampEngineModule& module) { module.PostInit(); });
}

void CampEngine::Release() {
    // Merges that are still playing put their results down in the camp that they belong to.
    FinishPendingMergeResults();
    _isInited = false;
    ForEachModule([](CampEngineModule& module) { module.PrepareRelease(); });
    ForEachModule([](CampEngineModule& module) { module.Release(); });
}

void CampEngine::CorvantaDestroy() {
    DestroyModules();
    SingletonForGameObject::CorvantaDestroy();
}

void CampEngine::Update() {
    ForEachModule([](CampEngineModule& module) { module.OnModuleUpdate(Time::Delta()); });
}

void CampEngine::FixedUpdate() {
    ForEachModule([](CampEngineModule& module) { module.OnModuleFixedUpdateMe(Time::FixedDelta()); });
}
