#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Owner.h"
#include "engine/widgets/WidgetComponent.h"

class Camera;
class CampObjectBase;
class Canvas;
/// A widget placed this frame: all of it that shows, and its place on the board. Or a bubble at rest, which the
/// widgets step off by the shortest way rather than give way to as to a neighbour.
struct BoardWidget {
    Rect shown;
    Vec2 place;
    bool isBubble = false;
};

/// The cells of the current camp's open land in `view`, in world units, that hold an object, each once and in the
/// camp's own order of cells: what stands there is the player's to see and work with, so a widget does not slide over
/// it.
std::vector<BoardWidget> ObjectsOnOpenLand(const Rect& view);

/// Keeps a widget that stands on the board legible from every zoom: it grows as the camera draws back beyond
/// `growFrom`, up to `growMost` times its size; nearer than `shrinkFrom` it shrinks as well, so that it covers no more
/// of the screen than it does there. It slides out from under the HUD's bars and columns at the screen's edges, and
/// out from under the board's other widgets, but not onto an object of the open land, which the player sees and works
/// with: there it stays under the band while anything moves. Where a band still covers it, it fades. While no more
/// than a sliver of it lies under the band it still reads as whole and takes a touch on what of it lies in the open;
/// one that has faded further while the view or its place moves is on its way out, and lets every touch through to
/// the board. Once neither moves, a widget that still shows under a band, or
/// that only the objects hold there, comes out into the open, clear of the bands and of the widgets placed before it,
/// and of the objects where the land leaves room, and then takes its touch, so that a button the player sees at rest
/// always answers; it goes back to its slide when either moves again. It stands over land that may not be its
/// own, so only its buttons take a touch: one on its pictures goes through to the board.
///
/// What counts as the widget, for the slide, for giving way and for the fade alike, is what a player reads as it: its
/// pictures, labels and controls, not its own rectangle, nor the glow that lights the land around it.
///
/// All of a world's widgets on the board are placed together once a frame, after the layout of the widgets. They are
/// placed in the order of their places on the board, top row first and left to right, and each one gives way to those
/// placed before it, to the side that their places give. Off a bubble at rest, which has no side, it steps the
/// shortest way, by no more than its own size: where bubbles lie thicker it keeps its place over them, rather than
/// stand far from what it tells of and jump back once they are popped.
///
/// Code may place or scale the widget at any time; that place and scale are where it starts from.
///
/// A widget that names a mark beside it, such as the name over an arrow that points at a thing, is `pinned`: it grows
/// and fades as the others do, but it never slides nor gives way, so that it stays with its mark; it is placed before
/// all the others, and they give way to it. Two pinned ones that would cover each other, over neighbouring marks,
/// move apart sideways by half of that each. One that `saysOnce`, such as a lesson's words over a bubble, keeps out of
/// sight where another just beside it says the same: the first says it for both. A name says what its own thing is,
/// and shows over each.
///
/// A widget that is `clearOfMarks`, such as a locked area's gauge, also gives way to the lessons' arrows and hands
/// over the board's things and to what they point at, so that neither covers the other's words; but only up past a
/// mark's arrow and name, or a little aside, so that it stays over what it tells of whichever marks come and go.
///
/// A widget that `standsOver` the thing it tells of, such as the clock over a house, steps sideways off the pictures
/// of the things that stand behind it, as a pinned one does, by as much as leaves its middle over its thing. It never
/// slides down past that thing, and gives way to the others only upwards, by no more than its own height: it would end
/// below it, beside it or far above it, where the player could not tell what it belongs to. At rest half under a band
/// it comes out down onto its thing instead, by no more than the band may hide of a widget that still shows, and then
/// takes its touch as the others do; one that the band hides further stays out of sight.
///
/// One that `thinsOverMarks`, such as the clock over a house, may find no place within its rules clear of a mark on the
/// cell just behind its thing. It stays where they put it, for it is still that thing's, but thins to a shadow of
/// itself while a lesson's arrow or hand, the move a lesson's hand shows, or the angel waiting for a touch stands
/// behind it, and lets every touch through to them: the player sees what is asked for, and still sees the widget. It
/// comes back whole once they have gone. A solid one that still hides a good part of a thing of the land or a resting
/// bubble, where no step aside clears it, thins less far and keeps its buttons' touches: the player sees the thing
/// through it, and a press on the thing reaches it as under any solid widget.
///
/// One that stands over its thing and has a `tail`, a part drawn with its tip down under the middle of its lower edge,
/// points it at that thing whenever it stands aside from where its owner put it, so that a panel stepped aside reads
/// as its own thing's and not as the next cell's.
///
/// A `solid` widget, such as the panel of the clock over a house, is read as one thing that stands in front of the
/// land: a touch on its pictures is its own too, and does not reach the bare land behind it. Where a thing of the open
/// land or a resting bubble shows under it, a press reaches that thing, but on its buttons that do not move the view.
///
/// What the board puts before the player, such as the bubbles it throws and the creatures at rest, keeps from under
/// the widgets where they show, but for one that is not `keptClear`, such as the gauge over a creature at work, which
/// goes with the work it tells of.
///
/// Properties: `growFrom` and `shrinkFrom` (camera sizes; no shrinking at 0), `growMost`, `glow` (the name of a part
/// that only lights the land around the widget), `pinned`, `saysOnce`, `clearOfMarks`, `standsOver`, `tail` (the
/// name of that part), `thinsOverMarks`, `solid`, `keptClear`.
class ReadableOnBoard final : public WidgetComponent {
public:
    /// How much of the widget shows, from 1 down to 0 as a band comes over it.
    float Alpha() const { return _fade.opacity; }
    /// How far it stands aside from where its owner put it, in shares of its width.
    float SteppedAside() const;

    /// Keeps a place of the current world's board, in world units, clear of its widgets for as long as `owner` lives:
    /// they give way to it as to a widget placed before them, such as a cell that a lesson points at.
    static void KeepClear(const Rect& area, OwnedBy owner);
    /// Lays a veil's `shade` over the current world's board widgets for as long as `owner` lives, as a veil over the
    /// land darkens what lies under it, but for those whose place is in one of `lit`, the places that the veil leaves
    /// in the light: a widget over the veil reads as what the player is to look at.
    static void DimWithBoard(std::vector<Rect> lit, float shade, OwnedBy owner);

private:
    friend class BoardWidgetLayout;

    void Configure(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRecycle() override;
    void Restyle(WidgetStyle& style) const override;
    bool LetsThroughAt(Vec2 point) const override;

    /// Takes up what the owner has set since the last frame, and puts the widget there at the scale for the camera.
    /// False when there is nothing more to do for it.
    bool Rest(const Handle<Camera>& camera);
    /// Slides the widget, whose place on the board is `place`, clear of the bands and of `placed`, the widgets already
    /// placed this frame, and of `marks` by no more than a short way, and fades it by how much the bands still cover;
    /// gives what it then shows. `about` holds the view and all of those, and the objects. A slide, or a way out into
    /// the open, keeps it off `objects`, the land's objects that the player sees and works with, save at rest on land
    /// so crowded that no way out is clear of them. A pinned widget only moves sideways: `nudge`, to make room for
    /// another pinned one beside it, and into the open part of the view, by no more than half its width. One that
    /// stands over its thing starts `nudge` aside, off the pictures that stand behind that thing.
    Rect Place(const Rect& view, const Rect& clear, const Rect& about, Vec2 place,
               const std::vector<BoardWidget>& placed, const std::vector<BoardWidget>& marks,
               const std::vector<BoardWidget>& objects, float nudge);
    /// Thins the widget, placed at `shown`, toward a shadow while it lies over one of `asked`, what the player is asked
    /// to reach, and lets touches through; brings it back once it lies over none.
    void ThinOver(const Rect& shown, const std::vector<Rect>& asked);
    /// How much it grows in a view of that camera size, as its own size goes.
    float GrowthAt(float cameraSize) const;
    /// The area about the middle of `shown`, where it was placed, that it takes in a view of that camera size, at no
    /// less than its own size.
    Rect AreaInAView(const Rect& shown, float cameraSize) const;
    /// Points its tail at the thing that it stands over, while it stands aside from where its owner put it.
    void PointTailAtItsThing();
    /// The board's thing that carries it, as a house its clock; empty for one that no thing carries.
    const Handle<CampObjectBase>& ItsThing() const;
    /// Around all of the widget that a player reads, with any parts that stand out of its own rectangle.
    Rect ShownRect() const;
    /// Drops the slide and the way out into the open, which belong to the view and place it last stood in.
    void ForgetWayOut();
    /// `GivingWay::OpenPlace` for `rect` within `clear` off `avoided`, worked out again only when one of those is not
    /// to the bit what it was the last time this `way` was asked: a widget at rest under a band asks the same each
    /// frame while nothing about it moves.
    std::optional<Rect> OpenPlaceFor(int way, const Rect& rect, const Rect& clear,
                                     const std::vector<BoardWidget>& avoided);

    float _growFrom = 750;
    float _growMost = 2.5f;
    float _shrinkFrom = 500;
    std::string _glow;
    std::string _tail;
    /// That part, once found, and how far past its lower edge its pointed end stands, as the template puts it.
    Handle<SceneObject> _tailPart;
    float _tailBeyond = 0;
    bool _pinned = false;
    bool _clearOfMarks = false;
    bool _standsOver = false;
    bool _thinsOverMarks = false;
    /// How much of it a mark behind it leaves showing, on its way to a shadow or back.
    float _thinned = 1;
    bool _solid = false;
    bool _keptClear = true;
    bool _saysOnce = false;
    /// For a solid one, the pictures of the land's things and bubbles that it lies over where it was last placed.
    std::vector<Rect> _landUnder;
    /// A pinned one whose words another beside it already says: it keeps out of sight.
    bool _saidBeside = false;

    /// What the owner last set, and what this component set on top of it.
    Vec3 _basePosition{0};
    Vec2 _baseScale{1};
    Vec3 _shownPosition{0};
    Vec2 _shownScale{1};
    /// The scale it was given over its owner's for the camera at its last placing.
    float _scale = 1;
    bool _hasBase = false;
    /// How much of it shows, and whether it takes a touch.
    WidgetStyle _fade;
    /// The part of the view that the bands left open when it was last placed, in the world.
    std::optional<Rect> _open;
    /// Where the view and the widget's place stood last frame, and how far the widget has come out into the open.
    std::optional<Rect> _lastView;
    std::optional<Vec2> _lastPlace;
    Vec2 _opening{0};
    /// What each way of asking for a place in the open was last given, and what it found.
    struct KeptOpenPlace {
        Rect rect;
        Rect clear;
        std::vector<BoardWidget> avoided;
        std::optional<Rect> open;
    };
    std::array<std::optional<KeptOpenPlace>, 2> _openPlaces;
    std::optional<Owner> _listed;
    /// The parts' bounds in this object's space, and what they were worked out with: the outermost canvas, its count
    /// of layout requests and the shape of its tree, and the whole scene's shape when it was last seen that no widget
    /// stands above.
    struct KeptBounds {
        const Canvas* canvas;
        std::uint64_t requests;
        std::uint64_t shape;
        std::uint64_t scene;
        std::optional<Rect> bounds;
    };
    mutable std::optional<KeptBounds> _kept;
    /// That thing, as of the scene's shape then.
    mutable Handle<CampObjectBase> _thing;
    mutable bool _thingFound = false;
    mutable std::optional<std::uint64_t> _thingAt;
    /// Whether its object has a widget, as of that object's shape then.
    std::optional<std::uint64_t> _widgetAt;
    bool _hasWidget = false;
};
