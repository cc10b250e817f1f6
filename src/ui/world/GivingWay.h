#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Maths.h"
#include "ui/world/ReadableOnBoard.h"

/// How the names, plates and meters over the board give way to one another, to the bands of the HUD and to what they
/// must not cover: the plain geometry of it, in world units, apart from the widgets themselves.
namespace GivingWay {

/// Less than this, in world units, is no overlap: it is what is left of a move by sums of floats.
inline constexpr float Sliver = 0.01f;
/// The share of a widget that a band covers when it has faded out.
inline constexpr float CoveredWhenGone = 0.4f;

/// How far `inner` must move to lie inside `outer`; centred when it is the wider.
float ShiftInto(float innerMin, float innerMax, float outerMin, float outerMax);

/// How far a widget slides along one axis: all the way clear of the band, but never farther than its far side stands
/// inside the screen. Near the edge it so moves at twice the pan, whatever its width, and it leaves the screen with
/// its place.
float Slide(float min, float max, float viewMin, float viewMax, float clearMin, float clearMax);

Rect Moved(const Rect& rect, Vec2 by);

bool Overlap(const Rect& a, const Rect& b);

/// Where `rect` ends when it moves along one axis, one way, until it overlaps none of `placed`. It passes each of them
/// at most once.
Rect PushedClear(Rect rect, int axis, float sign, const std::vector<BoardWidget>& placed);

/// How far a widget whose place is `place` moves to clear those placed before it. It goes away from the place of the
/// first one it overlaps, along the axis on which the two places lie the farther apart for the widgets' size: down a
/// column for places one above the other, beside it for places side by side. The way hangs on the places alone, never
/// on where the camera stands or whether the widget slides, so a widget keeps to its side of its neighbour while the
/// camera pans or zooms and only its slide changes; where that side runs under a band, the widget fades there.
Vec2 GiveWayToNeighbours(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& placed);

/// How far `rect` steps off the resting bubbles among `placed`, and off the rest of them on the way: the shortest of
/// the four ways, by no more than its own size. A bubble has no side of its own, and one that only grazed the widget's
/// edge pushed it the whole way past the glass, far from its place, to jump back once the bubble was popped. Where
/// bubbles lie thicker than that, it keeps its place over them.
Vec2 OffBubbles(const Rect& rect, const std::vector<BoardWidget>& placed);

/// How far a widget moves to clear its neighbours placed before it, as `GiveWayToNeighbours` gives, and then off the
/// bubbles at rest by a short way at most.
Vec2 GiveWay(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& placed);

/// How far `rect` rises to clear `placed`, when it overlaps any of them. It rises by no more than its own height, so
/// that it still stands just over its thing: where a stack of bubbles or a tall one would lift it farther, it stays
/// where it is, over what it covers, rather than float over other land. Under the edge of one that hangs down over
/// it, such as a panel of the HUD below the top bar, it comes down onto its thing instead, by no more than a band may
/// hide of it. Where neither clears it, as under a wide name that stands over its own mark just above, it steps
/// sideways the shorter way, by as much as leaves its middle over its thing, so that its button is not covered.
Vec2 GiveWayUp(const Rect& rect, const std::vector<BoardWidget>& placed);

/// How far `rect` moves off the marks among `besides`: up past a mark's arrow and the name over it, by no more than
/// twice its height; or else the way that `GiveWay` takes, by no more than its size; none when either would take it
/// farther, down past the mark's thing or far over other land.
Vec2 OffMarks(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& besides);

/// How much of a widget shows: all of it while it is clear of the bands, and nothing once they cover
/// `CoveredWhenGone` of it, so that it is gone before it is half hidden. A widget slid to a band's edge may end a
/// sliver short of it, and is wholly shown; so is one wider or taller than the open part that spans all of it that way,
/// as it can show no more of itself, and a widget that faded there would take no tap in a narrow window.
float Showing(const Rect& shown, const Rect& clear);

/// The nearest place for `rect` that lies wholly inside `clear` and overlaps none of `placed`: slid into the clear
/// stretch, then pushed off the others along whichever way is the shortest. None when the widget is wider or taller
/// than the stretch, or every way out of the others runs under a band.
std::optional<Rect> OpenPlace(const Rect& rect, const Rect& clear, const std::vector<BoardWidget>& placed);

/// How far each of the pinned widgets shown over `rects` moves sideways so that none covers another, as the names over
/// two neighbouring arrows would: two that overlap move apart by half of it each, away from each other's middle, the
/// later in the order to the right where the middles stand level. A few rounds settle a row of three.
std::vector<float> SpreadApart(std::vector<Rect> rects);

/// How far a pinned name moves sideways, by no more than half its width so that it still stands over its mark, and
/// only by moves that `allowed` takes, to cover as little as it can of the pictures of the things about it: the least
/// move of those that cover least.
float BesidePictures(const Rect& name, const std::vector<Rect>& pictures,
                     const std::function<bool(float)>& allowed = {});

}  // namespace GivingWay
