#pragma once

#include "base/Handle.h"
#include "core/board/CampType.h"
#include "core/board/EngineState.h"
#include "core/events/QuestType.h"

class CampObjectBase;
class FloatingObj;
class RoruzeBase;

NAMED_ENUM(EventType, UNKNOWN, QUEST, CAMPENGINESELECT, CAMPCHANGE, CAMPENGINESTATECHANGE, MAILTRIGGER);

/// The base of the events that carry something. The class decides which listeners hear it.
template <EventType Kind>
struct BaseEvent {
    static constexpr EventType Type = Kind;
};

/// The player did something that quests and live events may count.
struct QuestEvent : BaseEvent<EventType::QUEST> {
    struct Info {
        int targetId = 0;
        int targetLevel = 0;
        int targetCount = 1;
    };

    explicit QuestEvent(QuestType type) : questType(type) {}
    QuestEvent(QuestType type, Info info) : questType(type), questInfo(info) {}

    QuestType questType;
    Info questInfo;
};

/// The board has selected something; exactly one of the three is set.
struct CampEngineSelectEvent : BaseEvent<EventType::CAMPENGINESELECT> {
    explicit CampEngineSelectEvent(Handle<CampObjectBase> object) : campObj(std::move(object)) {}
    explicit CampEngineSelectEvent(Handle<FloatingObj> floating) : floatingObj(std::move(floating)) {}
    explicit CampEngineSelectEvent(Handle<RoruzeBase> selected) : creature(std::move(selected)) {}

    Handle<CampObjectBase> campObj;
    Handle<FloatingObj> floatingObj;
    Handle<RoruzeBase> creature;
};

/// The lobby shows another camp.
struct CampChangeEvent : BaseEvent<EventType::CAMPCHANGE> {
    explicit CampChangeEvent(eCampType type) : campType(type) {}

    eCampType campType;
};

/// The board's touch state has changed.
struct CampEngineStageChangeEvent : BaseEvent<EventType::CAMPENGINESTATECHANGE> {
    explicit CampEngineStageChangeEvent(eEngineState state) : campState(state) {}

    eEngineState campState;
};

NAMED_ENUM(MailTriggerType, None, ChestEvent_Level);

/// The player has reached something for which a mail may be waiting.
struct MailTriggerEvent : BaseEvent<EventType::MAILTRIGGER> {
    struct TriggerInfo {
        int Level = 0;
    };

    MailTriggerEvent(MailTriggerType type, TriggerInfo info) : triggerType(type), Info(info) {}

    MailTriggerType triggerType;
    TriggerInfo Info;
};
