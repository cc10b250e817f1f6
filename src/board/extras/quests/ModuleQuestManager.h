#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/Signal.h"
#include "core/board/CampEngineModule.h"
#include "core/events/Events.h"
#include "core/events/QuestType.h"

class CampObjectBase;
struct QuestSpec;

/// Serves the quests of the board's statues and the live events' milestones. It passes the board's quest news on to
/// those who listen for its kind, keeps the list of objects that hold a quest, and chooses each new quest by walking
/// the quest cycle and rolling over the quests of the cycle's group at the level the player has reached.
///
/// Listeners are called in the order of their adding, as often as they were added; removing one takes out its newest
/// registration.
class ModuleQuestManager final : public CampEngineModule {
public:
    using Info = QuestEvent::Info;

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

    // Quest news.

    template <typename T, typename Method>
    void AddQuestEventListener(QuestType type, T* owner, Method method) {
        _dicQuestEventNotifier[type].Add(owner, method);
    }
    template <typename Method>
    void RemoveQuestEventListner(QuestType type, OwnedBy owner, Method method) {
        if (const auto found = _dicQuestEventNotifier.find(type); found != _dicQuestEventNotifier.end()) {
            found->second.Remove(std::move(owner), method);
        }
    }
    /// Of every listener for the type; which listener is asked about makes no difference.
    template <typename... Listener>
    int GetQuestEventListenerCount(QuestType type, const Listener&... /*listener*/) const {
        const auto found = _dicQuestEventNotifier.find(type);
        return found == _dicQuestEventNotifier.end() ? 0 : found->second.Count();
    }
    void NotifyQuestEventOccured(const QuestEvent& evt) const;

    // The objects that hold a quest.

    void AddQuestBehaviour(CampObjectBase& obj);
    void RemoveQuestBehaviour(CampObjectBase& obj);
    /// Dead land under one of the quest objects has healed.
    void HealedQuestBehaviour(CampObjectBase& obj) { OpenedQuestBehaviour(obj); }
    /// The cell under one of the quest objects has opened: healed, risen with its island or uncovered by its cloud. The
    /// count of statues in reach may have changed.
    void OpenedQuestBehaviour(CampObjectBase& obj);
    /// A new mission island has risen.
    void OnInitMissionComplete();
    void AddQuestBehaviourProgress(CampObjectBase& obj);
    /// The objects that carry a quest, in the order they came onto the board.
    const std::vector<Handle<CampObjectBase>>& GetQuestBehaviourObjectList() const { return _questBehaviours; }

    // Statues came or went; one of them made progress. Removing by owner alone takes all that it added.
    void AddQuestBehaviourCountChangeEventListner(Callback<> listener) {
        _questBehaviourCountChangeEventNotifier.Add(std::move(listener));
    }
    void RemoveQuestBehaviourCountChangeEventListner(OwnedBy owner) {
        _questBehaviourCountChangeEventNotifier.RemoveAll(std::move(owner));
    }
    void AddQuestBehaviourAddProgressEventListner(Callback<CampObjectBase&> listener) {
        _questBehaviourAddProgressEventNotifier.Add(std::move(listener));
    }
    void RemoveQuestBehaviourAddProgressEventListner(OwnedBy owner) {
        _questBehaviourAddProgressEventNotifier.RemoveAll(std::move(owner));
    }

    template <typename T, typename Method>
    void AddQuestBehaviourCountChangeEventListner(T* owner, Method method) {
        _questBehaviourCountChangeEventNotifier.Add(owner, method);
    }
    template <typename Method>
    void RemoveQuestBehaviourCountChangeEventListner(OwnedBy owner, Method method) {
        _questBehaviourCountChangeEventNotifier.Remove(std::move(owner), method);
    }
    template <typename T, typename Method>
    void AddQuestBehaviourAddProgressEventListner(T* owner, Method method) {
        _questBehaviourAddProgressEventNotifier.Add(owner, method);
    }
    template <typename Method>
    void RemoveQuestBehaviourAddProgressEventListner(OwnedBy owner, Method method) {
        _questBehaviourAddProgressEventNotifier.Remove(std::move(owner), method);
    }

    // Quests.

    /// The next quest of the cycle that has one; each attempt moves the saved cycle on.
    std::shared_ptr<QuestSpec> TryGetNewQuest();
    std::shared_ptr<QuestSpec> FindQuestSpecByCycle(int questCycleID) const;
    void OnQuestComplete(const QuestSpec& completed);

private:
    void OnQuestEventOccured(const QuestEvent& evt);

    std::map<QuestType, Signal<Info>> _dicQuestEventNotifier;
    Signal<> _questBehaviourCountChangeEventNotifier;
    Signal<CampObjectBase&> _questBehaviourAddProgressEventNotifier;
    std::vector<Handle<CampObjectBase>> _questBehaviours;
};
