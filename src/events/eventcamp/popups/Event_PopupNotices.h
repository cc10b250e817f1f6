#pragma once

#include "save/server/EventCheckStatus.h"
#include "ui/popups/AbstractPopup.h"

class Label;
class LocalizationText;

/// The event's art and name, which every notice shows.
class EventNoticeBase : public AbstractPopup {
protected:
    void BindArt();
    /// The current event's art and, where its settings name one, its name as the title.
    void ShowArtAndTitle();
    /// Writes the text only when it changed.
    static void SetTextIfChanged(Label& label, const std::string& text);

    Handle<LocalizationText> _textTitle;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
};

/// Announces the event, or tells why it cannot be played now.
class Event_PopupNotice : public EventNoticeBase {
public:
    /// `status` holds the bits of `eEventCheckStatus`.
    void SetInfo(int status);

private:
    void Bind() override;
    void Update() override;

    Handle<SceneObject> _goTime;
    Handle<Label> _textTime;
    Handle<LocalizationText> _textDesc;
    Handle<SceneObject> _goUnavailable;
    Handle<SceneObject> _goAvailable;
};

/// Invites the player to join early in the days before the event, and follows the event through its start and end.
class Event_PopupNotice2 : public EventNoticeBase {
public:
    void RefreshInfo();
    eEventCheckStatus PeriodStatus() const { return _periodStatus; }

private:
    void Bind() override;
    void Update() override;
    void RefreshTimer();
    void OnButtonPreJoin();
    void OnButtonOk();

    eEventCheckStatus _periodStatus = eEventCheckStatus::NONE;
    Handle<SceneObject> _containerBeforeEventEnd;
    Handle<SceneObject> _containerAfterEventEnd;
    Handle<SceneObject> _containerBeforeEventStart;
    Handle<SceneObject> _containerAfterEventStart;
    Handle<Label> _textTimer;
};

/// Invites the player into the running event; the event balloon brings it.
class Event_PopupNotice3 : public EventNoticeBase {
public:
    void SetInfo();
    /// Shows it over the lobby and fills it.
    static void Open();

private:
    void Bind() override;
    void Update() override;
    void OnButtonJoin();
    void OnButtonClose();

    Handle<Label> _textTimer;
};
