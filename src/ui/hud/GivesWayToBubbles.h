#pragma once

#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "engine/widgets/WidgetComponent.h"

class FloatingObj;

/// A part of the HUD that stands over the board's edge, where a lesson's arrow or hand over an object may stand, and
/// where a creature may be at work on an object at the land's edge. While one lies under it, it thins and lets touches
/// through, so that what the lesson points at or the creature and its gauge show and a tap there reaches it. Over a
/// bubble it stays whole: the board keeps the game's bubbles clear of the HUD, and a part that thinned for one read as
/// if the bubble were drawn over it.
/// A widget that stands on the board itself, such as a locked area's gauge, is never what a lesson asks for: with the
/// property `whileLessonsPoint` it also gives way for as long as a lesson's hand, dim or arrows show, wherever they
/// are, so that it never hides a lesson's target.
/// A part that is itself a control, such as the diamond bar, which opens the shop, thins but keeps its tap with
/// `keepsTouch`. A small control within such a part, such as the diamond bar's "+", is set with `standsFirm`: it does
/// not thin with the part around it but shows whole, so that it never looks dead; with `fadesTo` as well it thins no
/// further than that, as a currency bar's amount and icon do, which still read as live over a bar that gave way.
/// A part that carries words the player must read, such as the lesson's caption, thins less, to `fadesTo`.
/// Each part also tells the board where on the screen it shows, so that a hint knows what of the board lies in plain
/// sight beside a column whose buttons fill only part of its band.
/// Over a Life Spark, a drifting Life Seed that a lesson points at, a drifting balloon, one of the mission island's
/// last few dead cells or a full chest on the chest island, alone, a part lets through only a touch on what shows: a
/// spark often lies under no more than an edge of a button or bar, a dead cell or the chest may lie under it for as
/// long as the view stays, a balloon passes on, and the rest of it still answers. A part with `keepsTouch` lets it
/// through only while it hides the opening's middle: over a spark's edge alone, such as its shadow, it keeps every tap;
/// and to a dead cell only while something is carried, for a fresh press there does nothing unless it lands on the
/// picture of what sleeps there, which it lets through as it does a spark's.
class GivesWayToBubbles final : public WidgetComponent {
public:
    /// While a lesson's mark, a Life Spark or a creature at work lies under it, or, with `whileLessonsPoint`, while a
    /// lesson points.
    bool IsGivingWay() const { return _isGivingWay; }

private:
    void Configure(const Properties& properties) override;
    void Update() override;
    void Restyle(WidgetStyle& style) const override;
    bool LetsThroughAt(Vec2 point) const override;
    /// Whether the player's finger carries a thing, a bubble or a creature over the board.
    static bool IsCarrying();

    bool _whileLessonsPoint = false;
    bool _keepsTouch = false;
    bool _standsFirm = false;
    bool _isGivingWay = false;
    /// Whether a lesson's mark, or a creature at work, lies under it.
    bool _isOverMark = false;
    /// How far it thins while it gives way.
    float _fadesTo = 0.3f;
    /// Where the sparks and dead cells under it show, in the world of its widgets.
    struct OpeningUnder {
        Rect shown;
        /// A drifting thing, which takes a touch only on its touch boxes: none for what takes one all over.
        Handle<FloatingObj> drifter;
        /// One of the last dead cells: a control hands a touch on to it only while something is carried.
        bool isDeadCell = false;
    };
    std::vector<OpeningUnder> _openingsUnder;
    /// From the world of its widgets to the board's, as the part last found it.
    Affine _toWorld;
    /// How much of the part around a firm control showed before it gave way, which the control keeps.
    mutable float _opacityBeforeGivingWay = 1;
};
