/*
 * Passes quest events from the global EventManager to the listeners of their type, between Init
 * and Release. It also holds the board's quest objects as handles; adding or removing one fires
 * the same signal as an opened cell or a new mission island, so listeners recount from the list
 * instead of receiving a difference. Choosing a quest joins the saved cycle and progress levels
 * with the specs, and OnQuestComplete hands back to the save the level that the next choice reads.
 */
#include "board/extras/quests/ModuleQuestManager.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "base/Random.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/objects/CampObjectBase.h"
#include "core/Dice.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/quests/CycleSpecs.h"
#include "data/specs/quests/QuestSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/DataManager.h"
#include "save/player/MPUserBehaviour.h"
#include "save/player/MPUserExperienceData.h"

REGISTER_COMPONENT(ModuleQuestManager);
REGISTER_CAMP_MODULE(ModuleQuestManager, QuestManager);

void ModuleQuestManager::Init() {
    // The flag lets a repeated Init pass without a second registration, which would deliver each
    // event twice; Release clears it, so the pair can run again.
    if (std::exchange(_bInited, true)) return;
    EventManager::AddEventListener(this, &ModuleQuestManager::OnQuestEventOccured);
}

void ModuleQuestManager::Release() {
    if (!std::exchange(_bInited, false)) return;
    EventManager::RemoveEventListener(this, &ModuleQuestManager::OnQuestEventOccured);
}

void ModuleQuestManager::OnQuestEventOccured(const QuestEvent& evt) {
    NotifyQuestEventOccured(evt);
}

void ModuleQuestManager::NotifyQuestEventOccured(const QuestEvent& evt) const {
    // Uses find, not the index operator, so that an event nobody listens for adds no empty entry
    // to the map.
    const auto found = _dicQuestEventNotifier.find(evt.questType);
    if (found != _dicQuestEventNotifier.end()) found->second.Emit(evt.questInfo);
}

void ModuleQuestManager::AddQuestBehaviour(CampObjectBase& obj) {
    // Handles of destroyed objects are dropped here, before the search, so the list does not grow
    // with dead entries. This pruning alone does not fire the signal.
    std::erase_if(_questBehaviours, [](const Handle<CampObjectBase>& listed) { return !listed; });
    const Handle<CampObjectBase> handle = obj;
    if (std::ranges::find(_questBehaviours, handle) != _questBehaviours.end()) return;
    _questBehaviours.push_back(handle);
    _questBehaviourCountChangeEventNotifier.Emit();
}

void ModuleQuestManager::RemoveQuestBehaviour(CampObjectBase& obj) {
    const auto found = std::ranges::find(_questBehaviours, Handle<CampObjectBase>(obj));
    // An object that is not listed changes nothing and stays silent. Otherwise the signal comes
    // after the erase, so listeners already see the shorter list.
    if (found == _questBehaviours.end()) return;
    _questBehaviours.erase(found);
    _questBehaviourCountChangeEventNotifier.Emit();
}

void ModuleQuestManager::OpenedQuestBehaviour(CampObjectBase& obj) {
    // The list itself stays as it is; the signal only makes listeners count again. Objects outside
    // the list are ignored, so callers need not check first.
    if (std::ranges::find(_questBehaviours, Handle<CampObjectBase>(obj)) != _questBehaviours.end()) {
        _questBehaviourCountChangeEventNotifier.Emit();
    }
}

void ModuleQuestManager::OnInitMissionComplete() {
    _questBehaviourCountChangeEventNotifier.Emit();
}

void ModuleQuestManager::AddQuestBehaviourProgress(CampObjectBase& obj) {
    _questBehaviourAddProgressEventNotifier.Emit(obj);
}

std::shared_ptr<QuestSpec> ModuleQuestManager::TryGetNewQuest() {
    MPUserBehaviour& saved = *Global::DataMgr().UserBehaviourData();
    const int cycles = Global::SpecMgr().GetQuestCycleCount();
    const int start = saved.GetNextQuestCycleID();
    // At least one attempt is made even when the cycle count is 0. The walk also ends early once
    // the saved cycle is back at its starting ID.
    int cycle = start;
    // Each attempt moves the saved cycle on, the one that finds a quest too.
    for (int tried = 0; tried < std::max(cycles, 1); ++tried) {
        std::shared_ptr<QuestSpec> quest = FindQuestSpecByCycle(cycle);
        saved.IncreaseQuestCycle();
        if (quest) return quest;
        cycle = saved.GetNextQuestCycleID();
        if (cycle == start) break;
    }
    return nullptr;
}

std::shared_ptr<QuestSpec> ModuleQuestManager::FindQuestSpecByCycle(int questCycleID) const {
    const SpecManager& specs = Global::SpecMgr();
    const auto cycle = specs.TryGetQuestGroupCycleSpec(questCycleID);
    if (!cycle) {
        SRLog::LogErrorFormat("[퀘스트] 사이클 {}의 그룹 정보가 없습니다.", questCycleID);
        return nullptr;
    }
    // A null from here on is no dead end: TryGetNewQuest takes it as a cycle without a quest and
    // tries the next one.
    const auto* group = specs.TryGetQuestSpecsByGroup(cycle->GroupID);
    if (!group) {
        SRLog::LogErrorFormat("[퀘스트] 퀘스트 그룹 {}에 속한 퀘스트들을 가져오는데 실패했습니다.", cycle->GroupID);
        return nullptr;
    }

    const MPUserBehaviour& behaviour = *Global::DataMgr().UserBehaviourData();
    const MPUserExperienceData& experience = *Global::DataMgr().UserExperienceData();
    Dice dice;
    for (const auto& quest : *group) {
        if (quest->ReqUnlock != 0 && !experience.IsAlreadyDiscoverd(quest->ReqUnlock)) continue;
        // A target without saved progress counts as level 0, which admits quests of levels 0 and
        // 1. At saved level 3, quests of levels 3 and 4 enter the roll, weighted by their rate.
        const int level = behaviour.TryGetQuestProgressLevel(quest->QType, quest->TargetID).value_or(0);
        if (quest->QuestLv == level || quest->QuestLv == level + 1) {
            dice.AddDiceRate({.rate = quest->Rate, .value = quest->QuestID});
        }
    }
    const std::optional<int> rolled = dice.TryRollDice();
    if (!rolled) {
        SRLog::LogErrorFormat("[퀘스트] 퀘스트 결정 실패! {}", 0);
        return nullptr;
    }
    // The dice carry only quest IDs, so the rolled one is looked up again in the group to get its
    // spec.
    const auto chosen = std::ranges::find_if(*group, [&](const auto& quest) { return quest->QuestID == *rolled; });
    return chosen == group->end() ? nullptr : *chosen;
}

void ModuleQuestManager::OnQuestComplete(const QuestSpec& completed) {
    Global::DataMgr().UserBehaviourData()->UpdateQuestProgressLevel(completed.QType, completed.TargetID,
                                                                    completed.QuestLv);
    if (CampEngine::CurrentCampType() == eCampType::MAIN) AppEventManager::Instance().QuestCleared(completed.QuestID);
}
