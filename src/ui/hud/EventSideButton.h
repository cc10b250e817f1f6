#pragma once

/// A live event's button in the folding event menu: the right-hand column starts it with the camp and ends it there.
class IEventSideButton {
public:
    virtual ~IEventSideButton() = default;

    virtual void Initialize() = 0;
    virtual void Release() = 0;
};

/// The way into the event camp, which the column sets up late when the event's data came after the camp started.
class IJoinEventButton {
public:
    virtual ~IJoinEventButton() = default;

    virtual void CheckInit() = 0;
};
