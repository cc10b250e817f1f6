#pragma once

#include "base/Callback.h"
#include "core/board/CampType.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "net/content/EventPrefType.h"

class Animator;

/// The curtain that the lobby plays over a change of camp, dressed for the camps on either side.
///
/// Parts: `animator` (the transition, with a trigger "play"), `eventPanel` (under which the event's art is placed) and
/// `creatureCamp` (the creature camp's art).
class CommonModuleCampSwitcher final : public Component {
public:
    /// From `prevCampType` to the camp that is current already; `onComplete` once the animation has run once.
    void PlaySwithcer(eCampType prevCampType, Callback<> onComplete = {});

private:
    void Bind() override;
    Routine PlayOnce(Callback<> onComplete);

    Handle<Animator> _animatorCampSwitcher;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _creatureCamp;
    Handle<SceneObject> _eventPrefItem;
    eEventPrefType _eventPrefType = eEventPrefType::MapSwitcher;
};
