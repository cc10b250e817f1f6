/*
 * Hands out pooled scene objects by template name and makes the pool for a name on its first
 * request. Each request also adds the growth its group reports to a tally, which lasts until
 * LateUpdate clears it. LateUpdate then has the groups give back what has stayed idle too long,
 * within a budget for the frame.
 */
#include "core/pools/ModulePrefabFactory.h"

#include "core/Global.h"
#include "core/SRLog.h"
#include "core/resources/ResourceManager.h"
#include "core/services/FirebaseWrapper.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/widgets/FadeGroup.h"

REGISTER_COMPONENT(ModulePrefabFactory);

CampPoolGroup* ModulePrefabFactory::FindOrMakeGroup(const std::string& prefabName) {
    if (const auto known = _dictPool.find(prefabName); known != _dictPool.end()) return &known->second;

    const Template* source = Global::ResourceMgr().GetByStr(prefabName);
    if (!source) {
        const std::string message = "CampPoolItemContainer is null " + prefabName;
        SRLog::LogError(message);
        FirebaseWrapper::Log(message);
        return nullptr;
    }
    // Map nodes do not move, so the pointer stays good while other groups are added, until
    // Construct clears the map.
    return &_dictPool.try_emplace(prefabName, *source, Object(), DEFAULT_POOLSIZE, DEFAULT_EXPANDUNIT).first->second;
}

Handle<CampPoolItemContainer> ModulePrefabFactory::GetItem(const std::string& prefabName) {
    CampPoolGroup* group = FindOrMakeGroup(prefabName);
    if (!group) return nullptr;
    // Read before Take, so growth that this Take causes is not in the sum added here.
    if (const int added = group->TakeExpandSize(); added != 0) {
        _expandSizeThisFrame += added;
        _expandReport += fmt::format("+{}:{}+", group->Name(), added);
    }
    return group->Take();
}

void ModulePrefabFactory::ReleaseItem(const Handle<CampPoolItemContainer>& item) {
    if (item) item->Release();
}

void ModulePrefabFactory::SetCanvase(bool blocksHits) {
    Object().GetOrAddComponent<FadeGroup>().SetBlocksHits(blocksHits);
}

void ModulePrefabFactory::LateUpdate() {
    _expandSizeThisFrame = 0;
    _expandReport.clear();
    const double idleBefore = Time::Now() - IdleLifetime;
    int budget = GivenBackPerFrame;
    for (auto& [name, group] : _dictPool) {
        // The groups share one budget in name order: if the first gives back 10 of 16, the rest
        // may give back 6.
        budget -= group.GiveBack(idleBefore, budget);
        if (budget == 0) break;
    }
}
