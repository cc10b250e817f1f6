#pragma once

#include <optional>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "base/Owner.h"
#include "engine/streams/Subscription.h"

class CampPoolItemContainer;

/// While a lesson holds the board until the player taps the green padlock of an area, the padlock stays the thing in
/// view: whatever moves the view meanwhile (a look of the shop's or of the creature screen's, a window made another
/// shape), the view goes back to it once that move is over. A tap, a drag or a turn of the wheel on the held land is
/// told why nothing moves and where to tap, and a hand taps on the padlock to show it.
class PadlockWait final : public Owner {
public:
    /// The view stands over `cell` for the padlock of `area` in the main camp. The wait starts with the look that
    /// brings the view there.
    void Start(Vec2Int cell, int area);
    void Stop();

    /// "Nothing on the land moves until the new land is open: tap the green padlock."
    static constexpr int HeldLandText = 512117;
    /// "The view stays on the green padlock until you tap it to open the new land."
    static constexpr int HeldViewText = 512118;
    /// A player who keeps trying is told again, but not for every tap of a run: while the words show, a try keeps them
    /// up without popping them anew.
    static constexpr double WordEverySeconds = 1.0;
    /// How long the hand taps on the padlock after a try.
    static constexpr float HandSeconds = 3.0f;
    /// A look back that has not begun or ended in this long, in real seconds, was dropped, and may be asked again.
    static constexpr double LookBackGiveUpSeconds = 3.0;
    /// Closer than this to the padlock's view, in world units, is the padlock's view.
    static constexpr float SameViewUnits = 2.0f;

private:
    void OnFrame();
    /// Whether the board is still held for the padlock, with the padlock standing to be tapped.
    bool IsPadlockWaiting() const;
    std::optional<Vec3> PadlockPosition() const;
    void KeepPadlockInView();
    void LookBack();
    void OnLookedBack();
    void TellOfTries();
    void PointAtPadlock(int words);

    /// The wait is over, or not the player's now: the words and the hand go.
    void EndTries();
    void ReleaseHand();

    Subscription _watch;
    Vec2Int _cell{0};
    int _area = 0;
    /// Where the view came to rest over the padlock, and in what window; none until the first look there has settled.
    std::optional<Vec2> _view;
    float _viewSize = 0;
    Vec2Int _screen{0};
    bool _isLookingBack = false;
    double _lookAskedAt = 0;
    bool _isPressOnLand = false;
    double _wordAt = -WordEverySeconds;
    /// Whether the words of a try have been shown since the wait last ended.
    bool _isTelling = false;
    Handle<CampPoolItemContainer> _hand;
    double _handUntil = 0;
};
