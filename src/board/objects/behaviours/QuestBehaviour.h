#pragma once

#include "board/objects/behaviours/ObjectBehaviour.h"
#include "core/events/QuestType.h"

/// Gives a statue a quest, and counts its progress.
class QuestBehaviour : public ObjectBehaviour {
public:
    // TODO(behaviours)
    bool IsCleared() const { return false; }
    QuestType QType() const { return {}; }
    virtual void OnTab() {}
    void SetTargetID(int /*id*/) {}
    void SetFixedQuestID(int /*id*/) {}
    // What the selected-object bar shows of the quest.
    int CurrentCount() const { return 0; }
    int GoalCount() const { return 0; }
    int RewardLv() const { return 0; }
    int StrIdName() const { return 0; }
    int StrIdDesc() const { return 0; }
    int ImageID() const { return 0; }
    /// Draws a new quest for the same holder, or removes the holder when no quest is left to draw.
    void ResetQuestInfo() {}
};

/// A quest of the event camp, which opens an area.
class EventQuestBehaviour final : public QuestBehaviour {
public:
    // TODO(behaviours)
};

/// A quest of the creature camp.
class CCQuestBehaviour final : public QuestBehaviour {
public:
    // TODO(behaviours)
};
