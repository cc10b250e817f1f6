#pragma once

#include <vector>

#include "base/Signal.h"
#include "board/engine/CampEngineModule.h"

class CampObjectBase;

/// The quests of the statues.
class ModuleQuestManager final : public CampEngineModule {
public:
    // TODO(board/extras/quests)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
    /// Dead land under one of the quest objects has healed.
    void HealedQuestBehaviour(CampObjectBase& /*object*/) {}
    /// A new mission island has risen.
    void OnInitMissionComplete() {}
    /// The objects that carry a statue's quest, in the order they came onto the board.
    std::vector<Handle<CampObjectBase>> GetQuestBehaviourObjectList() const { return {}; }

    // Statues came or went; one of them made progress. Each listener ends with its owner.
    void AddQuestBehaviourCountChangeEventListner(Callback<> listener) { _countChanged.Add(std::move(listener)); }
    void RemoveQuestBehaviourCountChangeEventListner(OwnedBy owner) { _countChanged.RemoveAll(std::move(owner)); }
    void AddQuestBehaviourAddProgressEventListner(Callback<CampObjectBase&> listener) {
        _progressed.Add(std::move(listener));
    }
    void RemoveQuestBehaviourAddProgressEventListner(OwnedBy owner) { _progressed.RemoveAll(std::move(owner)); }

private:
    Signal<> _countChanged;
    Signal<CampObjectBase&> _progressed;
};
