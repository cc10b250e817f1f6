#pragma once

#include <map>
#include <string>

#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "core/pools/CampPoolGroup.h"

/// The board's pools of short-lived objects, one for each template. They last through changes of camp. The floors below
/// the board find it through its slot, which it fills from `Construct` to `Destroy`.
///
///     const auto item = CampEngine::Mod_PrefabFct().GetItem("EffTap");
///     SceneObject& effect = item->GetItem();
///     effect.SetPosition(where);
///     effect.AddComponent<PoolItemDespawner>().Tick(item, 1);
class ModulePrefabFactory final : public CampEngineModule {
public:
    static constexpr int DEFAULT_POOLSIZE = 1;
    static constexpr int DEFAULT_EXPANDUNIT = 1;
    /// Game seconds for which an idle item beyond those kept ready waits before it is destroyed.
    static constexpr double IdleLifetime = 10;
    /// The most items destroyed in one frame, so that what a burst left idle goes over several frames, not in one.
    static constexpr int GivenBackPerFrame = 16;

    /// Empty, and logged, when there is no such template.
    Handle<CampPoolItemContainer> GetItem(const std::string& prefabName);
    /// An empty handle is ignored.
    void ReleaseItem(const Handle<CampPoolItemContainer>& item);

    /// Whether the widgets among the pooled objects stop the pointer.
    void SetCanvase(bool blocksHits);

    /// The growth that was noticed in this frame, to show a developer what play is instantiating.
    int ExpandSizeThisFrame() const { return _expandSizeThisFrame; }
    const std::string& ExpandReport() const { return _expandReport; }

    void Construct() override {
        _dictPool.clear();
        _slot = ServiceSlot<ModulePrefabFactory>::Binding(*this);
    }
    void Init() override { _bInited = true; }
    void Release() override { _bInited = false; }
    void Destroy() override { _slot = {}; }

private:
    void LateUpdate() override;
    CampPoolGroup* FindOrMakeGroup(const std::string& prefabName);

    std::map<std::string, CampPoolGroup> _dictPool;
    int _expandSizeThisFrame = 0;
    std::string _expandReport;
    ServiceSlot<ModulePrefabFactory>::Binding _slot;
};
