#include "ui/world/ReadableOnBoard.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>

#include "base/Maths.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camera/ModuleCameraManager.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "board/objects/CampObjectBase.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/scene/TreeShape.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointingTail.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/controls/Control.h"
#include "ui/world/GivingWay.h"
#include "ui/world/ThingsOnTheBoard.h"

REGISTER_COMPONENT(ReadableOnBoard);

using namespace GivingWay;
using namespace ThingsOnTheBoard;

namespace {

/// A widget that shows at least this much, with no more than a sliver of it under a band, still reads as whole: it
/// takes a touch on what of it lies in the open.
constexpr float ShowsAsWhole = 0.75f;
/// How fast a widget left under a band comes out into the open once the view and the widget rest, and goes back once
/// either moves: the share of the way left that it covers in a second.
constexpr float OpenRate = 8;
/// Closer than this, in world units, it is there.
constexpr float OpenSnap = 1;
/// How much shows of a widget that thins over what the player is asked to reach: enough to read that it is there.
constexpr float ThinnedOverMarks = 0.35f;
/// How far, in shares of its width, one that stands over its thing may step aside from where its owner put it and
/// still read as its thing's without a tail.
constexpr float AsideShare = 0.1f;
/// How much shows of one that still hides a good part of a thing of the land behind it, where no step aside within
/// its rules clears that thing: the thing shows through, and its words still read.
constexpr float ThinnedOverThings = 0.6f;
/// The least light that a veil leaves to a widget. Its pictures and words darken alike, and a plate that lets the dark
/// land through dims less than its words: darker still, the words stood out from it no more than the land does, and
/// could not be read.
constexpr float LeastUnderAVeil = 0.45f;
/// The share of a thing's picture that a widget over it must hide for the thing to count as hidden: a sliver of a
/// crown or a roof under its edge leaves the thing plain to see.
constexpr float HiddenShare = 0.25f;
/// How fast it thins and comes back: the share of the way left that it covers in a second.
constexpr float ThinRate = 10;
/// Closer than this to where it is going, in opacity, it is there.
constexpr float ThinSnap = 0.01f;

/// Whether two places are the same to the bit, so that what is worked out from one holds for the other exactly: equal
/// floats may still differ in the sign of a zero.
bool SameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

bool SameBits(const Rect& a, const Rect& b) {
    return SameBits(a.min, b.min) && SameBits(a.max, b.max);
}

/// What a widget says, with all of its labels; empty for one that says nothing.
std::string WordsOf(const SceneObject& widget) {
    std::string words;
    for (const Handle<Label>& label : widget.GetComponentsInChildren<Label>()) words += label->Text();
    return words;
}

/// For each of the pinned widgets at `rects` that say `words`, whether one before it says the same within reach
/// beside it: two plates with one text over neighbouring marks, edge to edge or one just over the other where a mark
/// stands a row below its neighbour, read as one stutter, and the first one says it for both. The reach is a plate's
/// width every way: a plate is far wider than it is high, and the next row's plate is only a few of its heights down.
std::vector<bool> SaidBeside(const std::vector<Rect>& rects, const std::vector<std::string>& words) {
    std::vector<bool> said(rects.size(), false);
    for (size_t j = 0; j < rects.size(); ++j) {
        for (size_t i = 0; i < j && !said[j]; ++i) {
            if (said[i] || words[i].empty() || words[i] != words[j]) continue;
            const Vec2 around(rects[i].Size().x);
            const Rect reach{rects[i].min - around, rects[i].max + around};
            said[j] = reach.Overlaps(rects[j]);
        }
    }
    return said;
}

/// Whether a sideways move leaves the middle half of `laid` still over the picture of `thing`, the board's thing that
/// carries the widget, as a clock's panel stands over its house; nothing for a widget that no thing carries.
std::function<bool(float)> StillOver(const Rect& laid, const Handle<CampObjectBase>& thing) {
    const std::optional<Rect> drawn = PictureOf(thing);
    if (!drawn) return {};
    return [laid, drawn = *drawn](float by) {
        const float quarter = laid.Size().x / 4;
        return laid.min.x + quarter + by < drawn.max.x && laid.max.x - quarter + by > drawn.min.x;
    };
}

/// Whether a panel laid at `laid` could show in `view` once stepped aside by up to half its width. One that could not
/// stays where it is laid, which spares each frame the search of the pictures behind every panel in the camp. Across,
/// only that step moves a panel; up or down, only a slide past the land's objects in `objects` can bring it into view.
/// A margin of the panel's size holds what it draws beyond its parts.
bool MayShowSteppedAside(const Rect& laid, const Rect& view, const std::vector<BoardWidget>& objects) {
    const Vec2 size = laid.Size();
    const Rect near{laid.min - Vec2(size.x * 1.5f, size.y), laid.max + Vec2(size.x * 1.5f, size.y)};
    const auto across = [&](const Rect& other) { return near.min.x < other.max.x && other.min.x < near.max.x; };
    const auto upright = [&](const Rect& other) { return near.min.y < other.max.y && other.min.y < near.max.y; };
    if (!across(view)) return false;
    return upright(view) ||
           std::ranges::any_of(objects, [&](const BoardWidget& object) { return upright(object.shown); });
}

/// Whether `shown` hides `HiddenShare` or more of one of `pictures`.
bool HidesAThing(const Rect& shown, const std::vector<Rect>& pictures) {
    return std::ranges::any_of(pictures, [&](const Rect& picture) {
        const Vec2 common = shown.Intersection(picture).Size();
        const Vec2 whole = picture.Size();
        return common.x > 0 && common.y > 0 && common.x * common.y >= HiddenShare * whole.x * whole.y;
    });
}

/// The parts of the view that the HUD's bands cover, around the open part `clear`.
std::vector<Rect> BandsOf(const Rect& view, const Rect& clear) {
    return {{view.min, {clear.min.x, view.max.y}},
            {{clear.max.x, view.min.y}, view.max},
            {{clear.min.x, view.min.y}, {clear.max.x, clear.min.y}},
            {{clear.min.x, clear.max.y}, {clear.max.x, view.max.y}}};
}

/// Whether `moved` lies over one of `objects` that `rect` leaves free.
bool ComesOver(const Rect& moved, const Rect& rect, const std::vector<BoardWidget>& objects) {
    return std::ranges::any_of(objects, [&](const BoardWidget& object) {
        return Overlap(moved, object.shown) && !Overlap(rect, object.shown);
    });
}

/// Whether `moved` stands higher than `rect` by more than its height: a widget over its thing no longer reads as that
/// thing's there, and drops back as soon as the way changes.
bool RisesOffItsThing(const Rect& moved, const Rect& rect) {
    return moved.min.y - rect.min.y > rect.Size().y;
}

/// How far a widget slides out from under the bands without coming over the land's objects: the whole slide; or
/// that slide and then up or down past the objects, if it stays clear of the bands there, but only up, by no more than
/// its height, for one that `standsOver` its thing; or the slide along one axis; or none, and the widget stays under
/// the band.
Vec2 SlideClearOf(const Rect& rect, Vec2 slide, const Rect& clear, const std::vector<BoardWidget>& objects,
                  bool standsOver) {
    // Where it stays, it comes over nothing that it does not cover already.
    if (slide == Vec2(0)) return slide;
    const Rect slid = Moved(rect, slide);
    if (!ComesOver(slid, rect, objects)) return slide;
    for (const float sign : {1.0f, -1.0f}) {
        if (standsOver && sign < 0) break;
        const Rect past = PushedClear(slid, 1, sign, objects);
        if (standsOver && RisesOffItsThing(past, rect)) break;
        if (!ComesOver(past, rect, objects) && Showing(past, clear) >= 1) return past.min - rect.min;
    }
    for (const Vec2 along : {Vec2(slide.x, 0), Vec2(0, slide.y)}) {
        if (!ComesOver(Moved(rect, along), rect, objects)) return along;
    }
    return Vec2(0);
}

/// Calls `visit` with each widget of a picture, a label or a control on `at` and below it, on objects switched on and
/// outside any object named `glow`, with where it lies from `at`: the local places of the objects from it up to a
/// child of `at`, summed from it up. `chain` holds the places from a child of `at` down. False when some object that
/// the walk passed or left out for being switched off has no widget: a change to it asks for no layout.
template <class Visit>
bool ForEachPartBelow(const SceneObject& at, const std::array<std::string_view, 2>& skipped, std::vector<Vec2>& chain,
                      const Visit& visit) {
    if (at.GetComponent<Graphic>() || at.GetComponent<Control>()) {
        Vec2 offset(0);
        for (const Vec2 place : chain | std::views::reverse) offset += place;
        for (const auto& component : at.Components()) {
            if (const Widget* part = CachedCast<Widget>(component.get())) visit(*part, offset);
        }
    }
    bool isAllWidgets = true;
    for (int i = 0; i < at.ChildCount(); ++i) {
        const SceneObject& child = at.Child(i);
        if (std::ranges::any_of(skipped,
                                [&](std::string_view name) { return !name.empty() && child.Name() == name; })) {
            continue;
        }
        isAllWidgets &= static_cast<bool>(child.GetComponent<Widget>());
        if (!child.IsActiveSelf()) continue;
        chain.push_back(Vec2(child.LocalPosition()));
        isAllWidgets &= ForEachPartBelow(child, skipped, chain, visit);
        chain.pop_back();
    }
    return isAllWidgets;
}

}  // namespace

/// Places a world's widgets on the board together, once they are laid out. The order is that of their places on the
/// board, so it stays the same while the camera pans or zooms, and a frame in which nothing moved gives what the last
/// one gave.
class BoardWidgetLayout final : public WorldSystem {
public:
    // After the layout of the widgets, which the widget system brings into being first.
    BoardWidgetLayout() : WorldSystem(FramePhase::Layout) { WidgetSystem::Current(); }

    void Add(ReadableOnBoard& widget, Lifetime listed) { _listed.push_back({&widget, std::move(listed), _added++}); }
    void KeepClear(const Rect& area, Lifetime owner) { _kept.push_back({area, std::move(owner)}); }
    void DimWithBoard(std::vector<Rect> lit, float shade, Lifetime owner) {
        _veils.push_back({std::move(lit), shade, std::move(owner)});
    }

private:
    struct Listed {
        ReadableOnBoard* widget;
        Lifetime listed;
        std::uint64_t serial;
    };
    struct Kept {
        Rect area;
        Lifetime owner;
    };
    struct Veil {
        std::vector<Rect> lit;
        float shade;
        Lifetime owner;
    };
    struct Resting {
        Vec2 place;
        std::uint64_t serial;
        ReadableOnBoard* widget;
    };

    void Tick() override {
        std::erase_if(_listed, [](const Listed& listed) { return !listed.listed.IsAlive(); });
        std::erase_if(_kept, [](const Kept& kept) { return !kept.owner.IsAlive(); });
        std::erase_if(_veils, [](const Veil& veil) { return !veil.owner.IsAlive(); });
        const Handle<Camera> camera = Camera::Main();
        std::vector<Resting> resting;
        for (const Listed& listed : _listed) {
            if (listed.widget->Rest(camera)) {
                resting.push_back({Vec2(listed.widget->Object().Position()), listed.serial, listed.widget});
            }
        }
        std::vector<Rect>& shownAreas = _shownAreas;
        shownAreas.clear();
        std::vector<Rect>& restingAreas = _restingAreas;
        restingAreas.clear();
        const auto publish = [&shownAreas, &restingAreas] {
            ShownBoardWidgets::Current().SetAreas(shownAreas);
            ShownBoardWidgets::Current().SetRestingAreas(restingAreas);
        };
        if (resting.empty()) return publish();
        std::ranges::sort(resting, [](const Resting& a, const Resting& b) {
            return std::tuple(!a.widget->_pinned, -a.place.y, a.place.x, a.serial) <
                   std::tuple(!b.widget->_pinned, -b.place.y, b.place.x, b.serial);
        });

        const Rect view = camera->ViewRect();
        const Rect clear = HudBands::OpenPartOf(view);
        const float comingSize = CampEngine::IsInited() && CampEngine::Mod_CameraMgr().HasCamera()
                                     ? CampEngine::Mod_CameraMgr().ComingSize()
                                     : camera->OrthographicSize();
        std::vector<BoardWidget> placed;
        for (const Kept& kept : _kept) {
            if (kept.area.Overlaps(view)) placed.push_back({kept.area, kept.area.Centre()});
        }
        // The HUD's arrows reach in past the bands, beside their buttons: the words give way to them as to a widget
        // placed before them, so that an arrow's point never stands over what they say.
        const Affine fromScreen = camera->WorldToScreenMapping().Inverse();
        for (const Rect& arrow : HudBands::HudArrows::Current().Parts()) {
            const Rect area = fromScreen.Bounds(arrow);
            if (area.Overlaps(view)) placed.push_back({area, area.Centre()});
        }
        // The thing just picked comes first: a gauge or a plate that its place brings over it steps off it, as off
        // a widget placed before it, so that no number hides what the player has just tapped. Those that tell of
        // the thing itself stay with it: the ones that it carries, and those whose places are on its cell, such as
        // the heal gauge of the land under it. So does one that stands over its own thing, such as a house's clock:
        // pushed off a thing just behind its house it stood below the house or far over other land, and it thins
        // over what it hides instead.
        const std::optional<Selection> selected = SelectedThing(view);
        const std::size_t selectedAt = placed.size();
        if (selected) placed.push_back({selected->picture, selected->picture.Centre()});
        for (const Rect& bubble : RestingBubbles()) {
            if (bubble.Overlaps(view)) placed.push_back({bubble, bubble.Centre(), true});
        }
        if (const std::optional<Rect> angel = ShowingAngel(); angel && angel->Overlaps(view)) {
            placed.push_back({*angel, angel->Centre()});
        }
        const std::vector<ShownMark> shownMarks = ShownMarks();
        std::vector<BoardWidget> marks;
        for (const ShownMark& mark : shownMarks) {
            if (mark.reach.Overlaps(view)) marks.push_back({mark.reach, mark.reach.Centre()});
        }
        const std::vector<BoardWidget> objects = ObjectsOnOpenLand(view);
        // Around the view and all that meets it, which is all that a widget may give way to or slide along.
        Rect about = view;
        const auto takeIn = [&about](const Rect& rect) { about = about.Including(rect.min).Including(rect.max); };
        for (const BoardWidget& widget : placed) takeIn(widget.shown);
        for (const BoardWidget& widget : marks) takeIn(widget.shown);
        for (const BoardWidget& widget : objects) takeIn(widget.shown);
        const std::vector<BoardWidget> noMarks;
        // What those that stay over the thing picked give way to: all that is placed but that thing, kept beside
        // `placed` as it grows.
        std::vector<BoardWidget> placedButSelected;
        if (selected) {
            placedButSelected = placed;
            placedButSelected.erase(placedButSelected.begin() + static_cast<std::ptrdiff_t>(selectedAt));
        }
        // The pinned come first, and share the room between them before the others give way to them.
        // One that no other covers steps sideways off the pictures of the things about it, which the player looks at,
        // off the other marks, whose arrows it would hide, and off the gauges and plates where their owners put them:
        // one that gave way to the name instead would leave its own thing, or come down over the name's arrow.
        std::vector<Rect> pinned;
        std::vector<Rect> plates;
        for (const Resting& widget : resting) {
            (widget.widget->_pinned ? pinned : plates).push_back(widget.widget->ShownRect());
        }
        std::vector<std::string> words;
        words.reserve(pinned.size());
        for (size_t i = 0; i < pinned.size(); ++i) {
            words.push_back(resting[i].widget->_saysOnce ? WordsOf(resting[i].widget->Object()) : std::string());
        }
        const std::vector<bool> said = SaidBeside(pinned, words);
        for (size_t i = 0; i < pinned.size(); ++i) {
            resting[i].widget->_saidBeside = said[i];
            // Only those that show take room from the others.
            if (said[i]) pinned[i] = Rect{pinned[i].Centre(), pinned[i].Centre()};
        }
        std::vector<float> spread = SpreadApart(pinned);
        for (size_t i = 0; i < spread.size(); ++i) {
            if (spread[i] != 0) continue;
            const Ancestry name(resting[i].widget->Object());
            std::vector<Rect> covered = PicturesAbout(pinned[i], name);
            std::ranges::copy(OtherMarks(shownMarks, name), std::back_inserter(covered));
            const Rect reach{pinned[i].min - Vec2(pinned[i].Size().x / 2, 0),
                             pinned[i].max + Vec2(pinned[i].Size().x / 2, 0)};
            std::ranges::copy_if(plates, std::back_inserter(covered),
                                 [&](const Rect& plate) { return plate.Overlaps(reach); });
            spread[i] = BesidePictures(pinned[i], covered);
        }
        for (size_t i = 0; i < resting.size(); ++i) {
            const Resting& widget = resting[i];
            float nudge = i < spread.size() ? spread[i] : 0;
            // One that stands over its thing, such as the clock over a house, would hide what stands behind that
            // thing: it steps sideways off those pictures as a pinned name does, and so still stands over its thing.
            // Under the HUD it would be no better off: the bands weigh as pictures. One that no thing carries has
            // nothing to stand over, and slides into the open view as every widget does.
            if (widget.widget->_standsOver && !widget.widget->_pinned) {
                const Rect laid = widget.widget->ShownRect();
                const bool mayShow = MayShowSteppedAside(laid, view, objects);
                if (const auto over = mayShow ? StillOver(laid, widget.widget->ItsThing()) : nullptr) {
                    std::vector<Rect> behind = PicturesAbout(laid, Ancestry(widget.widget->Object()));
                    std::ranges::copy(BandsOf(view, clear), std::back_inserter(behind));
                    nudge = BesidePictures(laid, behind, over);
                }
            }
            const std::vector<BoardWidget>& itsMarks = widget.widget->_clearOfMarks ? marks : noMarks;
            const bool staysOverSelected =
                selected && (widget.widget->_standsOver || selected->cell.Contains(widget.place) ||
                             IsWithin(widget.widget->Object(), selected->thing->Object()));
            const Rect shown =
                widget.widget->Place(view, clear, about, widget.place, staysOverSelected ? placedButSelected : placed,
                                     itsMarks, objects, nudge);
            // A tail is part of its widget, and nothing of one that does not show is seen: it is pointed again in
            // the frame in which the widget comes back into sight, before that frame is drawn.
            if (widget.widget->_standsOver && widget.widget->Alpha() > 0) widget.widget->PointTailAtItsThing();
            // Only a panel in view can be pressed: one out of it is spared the search of what lies under it.
            if (widget.widget->_solid) {
                widget.widget->_landUnder =
                    shown.Overlaps(view) ? LandUnder(shown, widget.widget->Object()) : std::vector<Rect>{};
            }
            // What is asked for lies in view, so a widget out of it is spared the search: the clocks over houses
            // of a whole camp would otherwise each gather every mark in every frame.
            if (widget.widget->_thinsOverMarks) {
                widget.widget->ThinOver(
                    shown, shown.Overlaps(view) ? AskedFor(widget.widget->Object(), view) : std::vector<Rect>{});
            }
            const bool isInView = shown.Overlaps(view);
            if (isInView) {
                placed.push_back({shown, widget.place});
                if (selected) placedButSelected.push_back(placed.back());
                takeIn(shown);
                if (widget.widget->Alpha() > 0 && widget.widget->_keptClear) shownAreas.push_back(shown);
            }
            if (widget.widget->_keptClear && (!isInView || widget.widget->Alpha() > 0)) {
                restingAreas.push_back(widget.widget->AreaInAView(shown, comingSize));
            }
            widget.widget->_fade.shade = ShadeAt(widget.place);
        }
        publish();
    }

    /// The light that the veils leave to a widget whose place is `place`.
    float ShadeAt(Vec2 place) const {
        float shade = 1;
        for (const Veil& veil : _veils) {
            const bool isLit = std::ranges::any_of(veil.lit, [place](const Rect& lit) { return lit.Contains(place); });
            if (!isLit) shade = std::min(shade, std::max(veil.shade, LeastUnderAVeil));
        }
        return shade;
    }

    std::vector<Listed> _listed;
    std::vector<Kept> _kept;
    std::vector<Veil> _veils;
    std::uint64_t _added = 0;
    std::vector<Rect> _shownAreas;
    std::vector<Rect> _restingAreas;
};

void ReadableOnBoard::KeepClear(const Rect& area, OwnedBy owner) {
    World::Current().System<BoardWidgetLayout>().KeepClear(area, std::move(owner));
}

void ReadableOnBoard::DimWithBoard(std::vector<Rect> lit, float shade, OwnedBy owner) {
    World::Current().System<BoardWidgetLayout>().DimWithBoard(std::move(lit), shade, std::move(owner));
}

void ReadableOnBoard::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("growFrom", _growFrom);
    properties.Read("growMost", _growMost);
    properties.Read("shrinkFrom", _shrinkFrom);
    properties.Read("glow", _glow);
    properties.Read("tail", _tail);
    properties.Read("pinned", _pinned);
    properties.Read("clearOfMarks", _clearOfMarks);
    properties.Read("standsOver", _standsOver);
    properties.Read("thinsOverMarks", _thinsOverMarks);
    properties.Read("saysOnce", _saysOnce);
    properties.Read("solid", _solid);
    properties.Read("keptClear", _keptClear);
}

void ReadableOnBoard::OnEnable() {
    // Whatever way out it took before it was hidden belongs to a view and a place that may be gone.
    ForgetWayOut();
    World::Current().System<BoardWidgetLayout>().Add(*this, _listed.emplace().Life());
}

void ReadableOnBoard::OnDisable() {
    _listed.reset();
}

void ReadableOnBoard::OnRecycle() {
    // The pool keeps the object as it was left: it goes back to where its owner put it, at its owner's scale, or its
    // next life would start from this one's growth and slide.
    SceneObject& object = Object();
    if (_hasBase && object.LocalPosition() == _shownPosition) object.SetLocalPosition(_basePosition);
    if (_hasBase && object.LocalScale() == _shownScale) object.SetLocalScale(_baseScale);
    _hasBase = false;
    _fade = {};
    _thinned = 1;
    _open.reset();
    _landUnder.clear();
    ForgetWayOut();
    _openPlaces = {};
    _kept.reset();
    _widgetAt.reset();
}

std::optional<Rect> ReadableOnBoard::OpenPlaceFor(int way, const Rect& rect, const Rect& clear,
                                                  const std::vector<BoardWidget>& avoided) {
    std::optional<KeptOpenPlace>& kept = _openPlaces[static_cast<std::size_t>(way)];
    const bool isAsKept =
        kept && SameBits(kept->rect, rect) && SameBits(kept->clear, clear) &&
        std::ranges::equal(kept->avoided, avoided, [](const BoardWidget& a, const BoardWidget& b) {
            return SameBits(a.shown, b.shown) && SameBits(a.place, b.place) && a.isBubble == b.isBubble;
        });
    if (!isAsKept) kept = KeptOpenPlace{rect, clear, avoided, OpenPlace(rect, clear, avoided)};
    return kept->open;
}

void ReadableOnBoard::ForgetWayOut() {
    _lastView.reset();
    _lastPlace.reset();
    _opening = Vec2(0);
}

void ReadableOnBoard::Restyle(WidgetStyle& style) const {
    style.picturesBlockHits = _solid;
    FadeGroup::Fade(style, _fade);
}

bool ReadableOnBoard::LetsThroughAt(Vec2 point) const {
    // The part of it under a band is the HUD's, or on its way out of sight.
    if (_fade.opacity < 1 && _open && !_open->Contains(point)) return true;
    // A solid one still stands over the land: where a thing or a bubble shows under it, a press is for that thing,
    // which the player would have no other way to reach while it stands there. Its own buttons keep theirs, but for
    // those that are the panel itself, whose drag already moves the view.
    if (std::ranges::none_of(_landUnder, [point](const Rect& picture) { return picture.Contains(point); })) {
        return false;
    }
    return std::ranges::none_of(Object().GetComponentsInChildren<Control>(), [point](const Handle<Control>& control) {
        return control->Object().IsActive() && !control->MovesTheView() &&
               Widget::Of(control->Object()).WorldRect().Contains(point);
    });
}

bool ReadableOnBoard::Rest(const Handle<Camera>& camera) {
    SceneObject& object = Object();
    if (!_hasBase || object.LocalPosition() != _shownPosition) _basePosition = object.LocalPosition();
    if (!_hasBase || object.LocalScale() != _shownScale) _baseScale = object.LocalScale();
    _hasBase = true;
    _fade = {};
    // Whether it has a widget changes only with its components.
    if (_widgetAt != object.ShapeBelow()) {
        _widgetAt = object.ShapeBelow();
        _hasWidget = static_cast<bool>(object.GetComponent<Widget>());
    }
    if (!camera || !_hasWidget || _growFrom <= 0) return false;

    const float size = camera->OrthographicSize();
    float scale = GrowthAt(size);
    if (_shrinkFrom > 0) scale *= std::min(1.0f, size / _shrinkFrom);
    _scale = scale;
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * scale);
    return true;
}

float ReadableOnBoard::GrowthAt(float cameraSize) const {
    return Maths::Clamp(cameraSize / _growFrom, 1.0f, std::max(1.0f, _growMost));
}

Rect ReadableOnBoard::AreaInAView(const Rect& shown, float cameraSize) const {
    return Rect::Around(shown.Centre(), shown.Size() * GrowthAt(cameraSize) / _scale);
}

Rect ReadableOnBoard::Place(const Rect& view, const Rect& clear, const Rect& about, Vec2 place,
                            const std::vector<BoardWidget>& placed, const std::vector<BoardWidget>& marks,
                            const std::vector<BoardWidget>& objects, float nudge) {
    // The widget slides out from under the HUD's bands while it shows, and leaves the screen smoothly with its land.
    // Where the slide would bring it over the land's objects it slides along one axis only, or stays under the band.
    SceneObject& object = Object();
    if (_pinned) {
        // The edge of the open view would cut its first or last words: it steps sideways into the open, as far as it
        // still stands over its place.
        const Rect laid = ShownRect();
        const float reach = laid.Size().x / 2;
        const float into = ShiftInto(laid.min.x + nudge, laid.max.x + nudge, clear.min.x, clear.max.x);
        const float shift = std::clamp(nudge + into, -reach, reach);
        if (shift != 0) object.SetPosition(object.Position() + Vec3(shift, 0, 0));
        const Rect rect = shift != 0 ? ShownRect() : laid;
        _lastView = view;
        _lastPlace = place;
        _fade.opacity = _saidBeside ? 0 : Showing(rect, clear);
        _fade.blocksHits = _fade.opacity >= ShowsAsWhole;
        _open = clear;
        _shownPosition = object.LocalPosition();
        _shownScale = object.LocalScale();
        return rect;
    }
    const Vec2 aside(_standsOver ? nudge : 0, 0);
    const Rect rect = Moved(ShownRect(), aside);
    const Vec2 slide(Slide(rect.min.x, rect.max.x, view.min.x, view.max.x, clear.min.x, clear.max.x),
                     Slide(rect.min.y, rect.max.y, view.min.y, view.max.y, clear.min.y, clear.max.y));
    // One that lies beyond all that meets the view, as the widgets of a far part of the camp do, is beside the view
    // on one axis and slides only along the other: it comes over nothing, gives way to nothing and cannot come out
    // into the open, so the searches of what it might meet are spared.
    const bool isApart = !rect.Overlaps(about);
    Vec2 shift = isApart ? slide : SlideClearOf(rect, slide, clear, objects, _standsOver);
    Rect shown = Moved(rect, shift);
    shift += aside;
    std::vector<BoardWidget> withMarks;
    if (!marks.empty()) {
        withMarks = placed;
        withMarks.insert(withMarks.end(), marks.begin(), marks.end());
    }
    const std::vector<BoardWidget>& besides = marks.empty() ? placed : withMarks;
    if (shown.Overlaps(view)) {
        // One that stands over its thing gives way upwards only: pushed aside it would stand over other land, as far
        // from its thing as what it gave way to is wide.
        Vec2 way = _standsOver ? GiveWayUp(shown, besides) : GiveWay(shown, place, placed);
        // A mark reaches from its arrow down to its thing, and pushed past all of that the widget stood over other
        // land, far from what it tells of, and jumped back once the mark went. It rises off a mark, or steps aside,
        // by no more than its own size, or stays by its place, where the mark's name steps aside from it.
        if (!_standsOver && !marks.empty()) way += OffMarks(Moved(shown, way), place, besides);
        shift += way;
        shown = Moved(shown, way);
    }
    // At rest a widget that still shows under a band comes out into the open, so that the player never sees a button
    // that takes no tap while nothing moves. Once the view or the widget moves again it goes back to its slide, and a
    // widget leaving the screen with its land fades as before.
    const bool still = _lastView == view && _lastPlace == place;
    _lastView = view;
    _lastPlace = place;
    Vec2 opening(0);
    if (still && !isApart && Showing(shown, clear) < 1) {
        // One that the objects held under a band starts from where its slide would bring it on bare land.
        const Rect slid = Moved(rect, slide);
        const Rect from = Showing(shown, clear) > 0 ? shown : Moved(slid, GiveWay(slid, place, besides));
        if (Showing(from, clear) > 0) {
            std::vector<BoardWidget> avoided = besides;
            avoided.insert(avoided.end(), objects.begin(), objects.end());
            std::optional<Rect> open = OpenPlaceFor(0, from, clear, avoided);
            // Land crowded with objects may leave no way out clear of them all: the widget then comes out over some
            // of them, as a button that the player sees at rest still answers.
            if (!open) open = OpenPlaceFor(1, from, clear, besides);
            // One that stands over its thing comes down onto it rather than past it, by no more than the band hides
            // of it while it still shows, and rises by no more than its height: still over what it tells of, and
            // answering its tap. One that the band covers further is gone from sight, and stays so until the view
            // moves.
            if (_standsOver && open && (open->min.y < rect.min.y || RisesOffItsThing(*open, rect))) {
                const std::optional<Rect> onto = OpenPlaceFor(1, from, clear, besides);
                const float most = rect.Size().y * CoveredWhenGone;
                open = onto && onto->min.y >= rect.min.y - most && !RisesOffItsThing(*onto, rect) ? onto : std::nullopt;
            }
            if (open) opening = open->min - shown.min;
        }
    }
    _opening += (opening - _opening) * std::min(1.0f, Time::RealDelta() * OpenRate);
    if (glm::length(opening - _opening) < OpenSnap) _opening = opening;
    // The straight way there may cut across the corner of one that it gives way to, such as the angel's bar that it
    // just stepped off: for those few frames it covered what it makes room for. It goes to its new place at once.
    const auto crosses = [&](const BoardWidget& other) {
        return Overlap(Moved(shown, _opening), other.shown) && !Overlap(Moved(shown, opening), other.shown);
    };
    if (_opening != opening && std::ranges::any_of(besides, crosses)) _opening = opening;
    shift += _opening;
    shown = Moved(shown, _opening);
    if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    _fade.opacity = Showing(shown, clear);
    _fade.blocksHits = _fade.opacity >= ShowsAsWhole;
    _open = clear;
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
    return shown;
}

void ReadableOnBoard::ThinOver(const Rect& shown, const std::vector<Rect>& asked) {
    const bool isOverAsked = std::ranges::any_of(asked, [&](const Rect& area) { return Overlap(shown, area); });
    const bool hidesAThing = HidesAThing(shown, _landUnder);
    const float target = isOverAsked ? ThinnedOverMarks : hidesAThing ? ThinnedOverThings : 1;
    _thinned += (target - _thinned) * std::min(1.0f, Time::RealDelta() * ThinRate);
    if (std::abs(target - _thinned) < ThinSnap) _thinned = target;
    const float before = _fade.opacity;
    _fade.opacity *= _thinned;
    // A tap there is for what the player is asked to reach, which shows through it. Over a thing of the land it is
    // still whole for its buttons: a press on the thing's picture reaches the thing anyway (`LetsThroughAt`).
    const float forHits = hidesAThing ? std::min(1.0f, _thinned / ThinnedOverThings) : _thinned;
    _fade.blocksHits = !isOverAsked && before * forHits >= ShowsAsWhole;
}

float ReadableOnBoard::SteppedAside() const {
    const SceneObject& object = Object();
    const Handle<Widget> widget = object.GetComponent<Widget>();
    const float width = widget ? widget->Size().x * std::abs(object.LocalScale().x) : 0;
    if (!_hasBase || width <= 0) return 0;
    return std::abs(object.LocalPosition().x - _basePosition.x) / width;
}

void ReadableOnBoard::PointTailAtItsThing() {
    if (_tail.empty()) return;
    if (!_tailPart) {
        _tailPart = Object().Find(_tail);
        if (!_tailPart) return;
        _tailBeyond = TailBeyond(*_tailPart);
    }
    // Stepped aside off what stands behind its thing, it may stand as much over the next cell as over its own, and
    // would read as that cell's: its tail says whose it is. Where its owner put it, it needs none.
    const std::optional<Rect> thing = PictureOf(ItsThing());
    const bool isAside = thing && SteppedAside() > AsideShare;
    PointTailAt(*_tailPart, Object(), isAside ? std::optional(thing->Centre()) : std::nullopt, _tailBeyond);
}

const Handle<CampObjectBase>& ReadableOnBoard::ItsThing() const {
    // Only a change of parents or components somewhere in the scene can give it another.
    if (_thingAt != TreeShape::Current() || (_thingFound && !_thing)) {
        _thing = Object().GetComponentInParents<CampObjectBase>();
        _thingFound = static_cast<bool>(_thing);
        _thingAt = TreeShape::Current();
    }
    return _thing;
}

Rect ReadableOnBoard::ShownRect() const {
    // Each part as laid out, in this object's space: a part's own scale (a pulse, a pop) does not move the widget.
    // Only what a player reads as the widget counts, its pictures, labels and controls, not the glow around it.
    const SceneObject& object = Object();
    // What the parts make is kept while their canvas's tree asks for no layout and keeps its shape: every change to a
    // widget's shape, place or activity in it asks for one. Not when a part's size may hang on a widget above that
    // tree, which no layout of it follows, or an object in it has no widget.
    // Only a change of parents or components somewhere in the scene can give it another canvas, or put a widget
    // above that canvas's tree.
    const bool isSceneAsKept = _kept && TreeShape::Current() == _kept->scene;
    const Canvas* canvas = isSceneAsKept ? _kept->canvas : WidgetTree::OutermostCanvasOf(object);
    const std::uint64_t requests = canvas ? canvas->LayoutRequests() : 0;
    const auto hangsAbove = [canvas] {
        const Handle<SceneObject> parent = canvas->Object().Parent();
        return parent && parent->GetComponentInParents<Widget>();
    };
    if (_kept && canvas == _kept->canvas && requests == _kept->requests &&
        canvas->Object().ShapeBelow() == _kept->shape && (isSceneAsKept || !hangsAbove())) {
        _kept->scene = TreeShape::Current();
        return object.LocalToWorld().Bounds(_kept->bounds.value_or(Rect{}));
    }
    std::optional<Rect> bounds;
    std::vector<Vec2> chain;
    // Nor the tail, which comes and goes with the step aside that it follows.
    const bool isAllWidgets = ForEachPartBelow(object, {_glow, _tail}, chain, [&](const Widget& part, Vec2 offset) {
        const Rect rect = part.LocalRect();
        const Rect laid{rect.min + offset, rect.max + offset};
        bounds = bounds ? bounds->Including(laid.min).Including(laid.max) : laid;
    });
    _kept.reset();
    if (canvas && isAllWidgets && !hangsAbove()) {
        _kept = KeptBounds{canvas, requests, canvas->Object().ShapeBelow(), TreeShape::Current(), bounds};
    }
    return object.LocalToWorld().Bounds(bounds.value_or(Rect{}));
}
