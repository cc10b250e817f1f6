#pragma once

#include <optional>

#include "base/Handle.h"
#include "base/Owner.h"
#include "board/engine/cells/GridHighlight.h"
#include "board/objects/ObjectEvent.h"
#include "engine/tweens/Tween.h"

class CampObjectBase;
class RoruzeBase;

/// The board object that the player has picked: its highlight and information pane, and what a tap or a double tap on
/// it does. The first touch selects an object and its release confirms it; the next tap on it lets it go.
class BoardSelection : public Owner {
public:
    /// The time within which a second tap on the same object counts as a double tap.
    static constexpr float DoubleTapSeconds = 0.5f;
    /// A press held longer than this, in seconds, is no tap.
    static constexpr float LongTapSeconds = 0.2f;
    /// How far apart, in screen pixels, the two taps of a double tap may land.
    static constexpr float DoubleTapReachInPixel = 32;

    const Handle<CampObjectBase>& Selected() const { return _selected; }

    void SelectObject(CampObjectBase& object);
    void SelectObject_QuestOnly(CampObjectBase& object);
    /// With `reverse`, an unconfirmed selection is only confirmed.
    void DeselectObject(const Handle<CampObjectBase>& object, bool reverse);
    /// Lets go of the object whether it is the selected one or not, and leaves the selection as it is.
    void ForceDeselectObject(const Handle<CampObjectBase>& object);

    /// A release that never changed the object's cell, after `heldSeconds` in the drag; `hasTravelled` when the
    /// finger carried the object about meanwhile.
    void Tap(CampObjectBase& object, float heldSeconds, bool hasTravelled);
    /// A double tap can only follow a tap that came soon after the board was idle again.
    void ForgetPreviousTap() { _previousTabObject = nullptr; }
    /// The thing tapped once that a second tap in time would double tap.
    const Handle<CampObjectBase>& PreviousTap() const { return _previousTabObject; }
    void OnDoubleTapExtractableObject(CampObjectBase& object);
    /// A press that a control took, which came up under the finger after a first tap on `object`, as the magnet under
    /// the selected thing does: `sinceTap` seconds after that tap ended and `fromTap` pixels from where it was. Within
    /// a double tap's time and a finger's width, the press was the tap's second half, and it double taps the object.
    bool TakeAsSecondTap(CampObjectBase& object, float sinceTap, float fromTap);
    void SendCreatureToExtraction(RoruzeBase& creature, CampObjectBase& object);

    void ShowHighlight(const Handle<CampObjectBase>& object) const;

private:
    void HandleTab(CampObjectBase& object);
    /// A late second tap on a harvestable object: how to harvest it, while the player may not know the gesture.
    void SayTapTwiceQuickly(CampObjectBase& object);
    /// A held press on something that a tap uses: the hold did not use it, and with the Magnet on it picked it out for
    /// the small magnet beside it.
    static void SayHeldOnlyPicks(const CampObjectBase& object, bool isMagnetOn);
    /// A double tap on something that harvests, but not now: whether it rests or has all the creatures it takes.
    /// `firstTapAt` is when the double tap's first half was, by the scene's clock.
    static void SayWhyNotHarvestable(const CampObjectBase& object, std::optional<double> firstTapAt);
    /// A press held too long for a tap breaks a double tap.
    void HandleLongTab() { ForgetPreviousTap(); }
    /// Lets the selected object go when it leaves the board.
    void HoveringObjectHandler(CampObjectBase& object, EVT_OBJECT event);
    /// Shows its pane, and lets go of the last one, which is no longer watched.
    void TakeSelection(CampObjectBase& object);

    Handle<CampObjectBase> _selected;
    bool _bSelectObjectConfirmed = false;
    Handle<CampObjectBase> _previousTabObject;
    /// When, by the scene's clock, the thing tapped once was tapped.
    double _previousTapAt = 0;
    /// Late second taps on objects without the hand are explained this many times at most.
    static constexpr int UnaskedTapTwiceWords = 2;
    int _unaskedTapTwiceWords = 0;
    bool _hasDoubleTapped = false;
    /// The words for a late second tap, until a double tap's time has passed without its second half.
    Tween _tapTwiceWords;
};
