#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Animator;
class Button;
class CampObjectBase;
class Label;
struct CampChangeEvent;
struct CampEngineSelectEvent;
struct CampEngineStageChangeEvent;

/// The HUD's quest button. It counts the quest statues that can be reached on the board, wobbles while one of them
/// has reached its goal, and with each tap selects the next statue in order of urgency and flies the camera there.
class UIQuestButton final : public Component {
public:
    void Init();
    void Release();
    void SetButtonState();

    /// A statue whose place on the board can be reached: open land, healed.
    static bool IsReachable(const CampObjectBase& statue);
    /// The reachable statues, in the quest module's order.
    std::vector<Handle<CampObjectBase>> GetQuestBehaviourList() const;
    /// Complete ones first, then the one that progressed last, then by progress.
    std::vector<Handle<CampObjectBase>> GetQuestBehaviourSortedList() const;
    bool HasCompleteQuest(std::optional<std::vector<Handle<CampObjectBase>>> list = std::nullopt);

    void OnClick();
    /// Whether a point of the screen, in pixels, falls on the button: where it was last laid out, also while hidden.
    bool StandsAt(Vec2 screenPoint) const;

private:
    void Bind() override;
    void OnDestroy() override { Release(); }

    void OnStatueCountChanged();
    void OnStatueProgressed(CampObjectBase& statue);
    void OnCampChanged(const CampChangeEvent& event);
    void OnEngineStateChanged(const CampEngineStageChangeEvent& event);
    void OnSelected(const CampEngineSelectEvent& event);
    void HideSelectedHighlight();
    void ShowMainIcons(bool main);
    /// Says beside the button which of the statues the tap flew to, and that its quest shows in the bar.
    void ShowVisitNote(int place, int count);

    Handle<Button> _btnSelf;
    Handle<SceneObject> _btnActive;
    Handle<SceneObject> _btnInactive;
    Handle<Label> _textQuestCount;
    Handle<Animator> _btnOnAnimator;
    Handle<Animator> _btnOffAnimator;
    Handle<SceneObject> _textOff;
    Handle<SceneObject> _objMainIconOn;
    Handle<SceneObject> _objMainIconOff;
    Handle<SceneObject> _objEventIconOn;
    Handle<SceneObject> _objEventIconOff;
    Handle<SceneObject> _eventPrefPanelOn;
    Handle<SceneObject> _eventPrefPanelOff;
    Handle<SceneObject> _eventPrefItemOn;
    Handle<SceneObject> _eventPrefItemOff;
    Handle<Animator> _visitNoteAnimator;
    Handle<Label> _visitNoteText;

    int _latestSelectedIndex = -1;
    RoutineHandle _delayedCall;
    Handle<CampObjectBase> _latestChangedQuestBehaviour;
    Handle<CampObjectBase> _latestSelectedQuestBehaviour;
    bool _hasCompleteQuest = false;
};
