#pragma once

#include <memory>
#include <string>

#include "board/objects/behaviours/ObjectBehaviour.h"
#include "core/events/Events.h"
#include "core/events/QuestType.h"
#include "engine/tweens/Tween.h"

class ObjectQuestDataToSave;
struct QuestSpec;

/// Gives a statue one quest: it counts the matching news of the board while it stands on usable land, shows its
/// progress, and once the goal is reached the player's tap clears it, and the statue is replaced by its reward.
///
/// The three kinds differ in their effect, in what takes the statue's place and in what else a clear sets off.
class QuestBehaviour : public ObjectBehaviour {
public:
    void Initialize(CampObjectBase& host) override;
    void OnSpawn() override;
    void OnDespawn() override;
    /// The tap that clears a quest whose goal is reached.
    virtual void OnTab();
    /// The player has asked for another quest.
    void ResetQuestInfo();
    void SetTargetID(int id);
    void SetFixedQuestID(int id) { _fixedQuestID = id; }

    bool IsCleared() const { return _isCleared; }
    int CurrentCount() const;
    int GoalCount() const;
    int RewardLv() const;
    int StrIdName() const;
    int StrIdDesc() const;
    int ImageID() const;
    QuestType QType() const;
    const std::shared_ptr<QuestSpec>& Spec() const { return _questSpec; }

protected:
    /// Chooses the effect of the clear.
    virtual void SetDestroyFxName();
    void PlayDestroyFx() const;
    /// The steps that every kind takes after its own first one.
    void CompleteQuest();
    void RaiseQuestClear() const;
    ObjectQuestDataToSave& Saved() const;

    std::string _destroyFxName;

private:
    void UpdateQuestData();
    void ListenForProgress();
    void StopListening();
    void RaiseIfAlreadyDiscovered() const;
    void OnQuestProgress(QuestEvent::Info info);
    bool IsCounting() const;
    void PrepareQuestCompleted();
    void SetActiveInProgress(bool isActive);
    Routine HideInProgressLater();
    void ShowPreComplete(bool show);
    void ShowEvtOccured();
    void HideEvtOccured();

    bool _isCleared = false;
    std::shared_ptr<QuestSpec> _questSpec;
    Handle<SceneObject> _goInProgress;
    Handle<SceneObject> _trEvtOccured;
    int _fixedQuestID = 0;
    Handle<SceneObject> _goPreCompleteEffect1;
    Handle<SceneObject> _goPreCompleteEffect2;
    Tween _seqenceEvtOccured;
    RoutineHandle _inProgress;
    bool _isListening = false;
};

/// A quest of the event camp. Its clear opens the area that the statue stands for, also when that area was opened
/// by other means.
class EventQuestBehaviour final : public QuestBehaviour {
public:
    void OnSpawn() override;
    void OnDespawn() override;
    void OnTab() override;

private:
    void SetDestroyFxName() override;
    void OnEventAreaUnlocked();
    void OnEventGoalAreaActivated();
    void ClearWithoutTap();

    bool _isTabed = false;
};

/// A quest of the creature camp.
class CCQuestBehaviour final : public QuestBehaviour {
public:
    void OnTab() override;

private:
    void SetDestroyFxName() override;
};
