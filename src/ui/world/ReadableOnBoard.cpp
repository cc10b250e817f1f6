#include "ui/world/ReadableOnBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ranges>
#include <tuple>

#include "base/Maths.h"
#include "board/engine/CampEngine.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Control.h"

REGISTER_COMPONENT(ReadableOnBoard);

/// A widget placed this frame: all of it that shows, and its place on the board.
struct BoardWidget {
    Rect shown;
    Vec2 place;
};

namespace {

/// Less than this, in world units, is no overlap: it is what is left of a move by sums of floats.
constexpr float Sliver = 0.01f;
/// The share of a widget that a band covers when it has faded out.
constexpr float CoveredWhenGone = 0.4f;
/// Around a bubble's glass, from its place.
constexpr Vec2 BubbleMiddle{0, 10};
constexpr Vec2 BubbleSize{170, 170};
/// How fast a widget left under a band comes out into the open once the view and the widget rest, and goes back once
/// either moves: the share of the way left that it covers in a second.
constexpr float OpenRate = 8;
/// Closer than this, in world units, it is there.
constexpr float OpenSnap = 1;

/// How far `inner` must move to lie inside `outer`; centred when it is the wider.
float ShiftInto(float innerMin, float innerMax, float outerMin, float outerMax) {
    if (innerMax - innerMin >= outerMax - outerMin) return (outerMin + outerMax - innerMin - innerMax) / 2;
    if (innerMin < outerMin) return outerMin - innerMin;
    if (innerMax > outerMax) return outerMax - innerMax;
    return 0;
}

/// How far a widget slides along one axis: all the way clear of the band, but never farther than its far side stands
/// inside the screen. Near the edge it so moves at twice the pan, whatever its width, and it leaves the screen with
/// its place.
float Slide(float min, float max, float viewMin, float viewMax, float clearMin, float clearMax) {
    const float shift = ShiftInto(min, max, clearMin, clearMax);
    const float most = std::max(0.0f, shift > 0 ? max - viewMin : viewMax - min);
    return std::clamp(shift, -most, most);
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 common = a.Intersection(b).Size();
    return common.x > Sliver && common.y > Sliver;
}

/// Where `rect` ends when it moves along one axis, one way, until it overlaps none of `placed`. It passes each of them
/// at most once.
Rect PushedClear(Rect rect, int axis, float sign, const std::vector<BoardWidget>& placed) {
    for (size_t round = 0; round < placed.size(); ++round) {
        const auto blocker =
            std::ranges::find_if(placed, [&](const BoardWidget& other) { return Overlap(rect, other.shown); });
        if (blocker == placed.end()) break;
        const float by =
            sign > 0 ? blocker->shown.max[axis] - rect.min[axis] : blocker->shown.min[axis] - rect.max[axis];
        rect.min[axis] += by;
        rect.max[axis] += by;
    }
    return rect;
}

/// How far a widget whose place is `place` moves to clear those placed before it. It goes away from the place of the
/// first one it overlaps, along the axis on which the two places lie the farther apart for the widgets' size: down a
/// column for places one above the other, beside it for places side by side. The way hangs on the places alone, never
/// on where the camera stands or whether the widget slides, so a widget keeps to its side of its neighbour while the
/// camera pans or zooms and only its slide changes; where that side runs under a band, the widget fades there.
Vec2 GiveWay(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& placed) {
    const auto first =
        std::ranges::find_if(placed, [&](const BoardWidget& other) { return Overlap(rect, other.shown); });
    if (first == placed.end()) return Vec2(0);
    // The order puts a widget below those before it, or level with them and to the right. Measured in widget sizes,
    // the places lie farther apart on the axis on which the two meet last, whether the camera zooms or one slides
    // toward the other, so the push starts from nothing there.
    const Vec2 apart = place - first->place;
    const Vec2 size = glm::max((rect.Size() + first->shown.Size()) / 2.0f, Vec2(Sliver));
    const int axis = std::abs(apart.x) / size.x > std::abs(apart.y) / size.y ? 0 : 1;
    const float sign = axis == 1 || apart.x < 0 ? -1.0f : 1.0f;
    return PushedClear(rect, axis, sign, placed).min - rect.min;
}

/// How much of a widget shows: all of it while it is clear of the bands, and nothing once they cover
/// `CoveredWhenGone` of it, so that it is gone before it is half hidden. A widget slid to a band's edge may end a
/// sliver short of it, and is wholly shown; so is one wider or taller than the open part that spans all of it that way,
/// as it can show no more of itself, and a widget that faded there would take no tap in a narrow window.
float Showing(const Rect& shown, const Rect& clear) {
    const Vec2 size = shown.Size();
    if (size.x <= 0 || size.y <= 0) return 1;
    Vec2 inside = glm::max(shown.Intersection(clear).Size(), Vec2(0));
    for (int axis = 0; axis < 2; ++axis) {
        const float most = std::min(size[axis], clear.Size()[axis]);
        if (most - inside[axis] < Sliver) inside[axis] = size[axis];
    }
    const float covered = 1 - inside.x * inside.y / (size.x * size.y);
    return Maths::Clamp01(1 - covered / CoveredWhenGone);
}

/// The nearest place for `rect` that lies wholly inside `clear` and overlaps none of `placed`: slid into the clear
/// stretch, then pushed off the others along whichever way is the shortest. None when the widget is wider or taller
/// than the stretch, or every way out of the others runs under a band.
std::optional<Rect> OpenPlace(const Rect& rect, const Rect& clear, const std::vector<BoardWidget>& placed) {
    const Vec2 into(ShiftInto(rect.min.x, rect.max.x, clear.min.x, clear.max.x),
                    ShiftInto(rect.min.y, rect.max.y, clear.min.y, clear.max.y));
    const Rect slid = Moved(rect, into);
    std::optional<Rect> best;
    float bestDistance = 0;
    const auto consider = [&](const Rect& candidate) {
        if (Showing(candidate, clear) < 1) return;
        if (std::ranges::any_of(placed, [&](const BoardWidget& other) { return Overlap(candidate, other.shown); }))
            return;
        const float distance = glm::length(candidate.min - rect.min);
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    consider(slid);
    if (best) return best;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) consider(PushedClear(slid, axis, sign, placed));
    }
    return best;
}

/// The bubbles that have come to rest over the board: what they hold is to be seen and tapped, so the widgets step
/// aside from them. Those that drift, fly or follow a finger are left to move on.
std::vector<Rect> RestingBubbles() {
    std::vector<Rect> areas;
    if (!CampEngine::IsInited()) return areas;
    for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles()) {
        areas.push_back(Rect::Around(Vec2(bubble->Object().Position()) + BubbleMiddle, BubbleSize));
    }
    return areas;
}

/// Calls `visit` with each widget of a picture, a label or a control on `at` and below it, on objects switched on and
/// outside any object named `glow`, with where it lies from `at`: the local places of the objects from it up to a
/// child of `at`, summed from it up. `chain` holds the places from a child of `at` down.
template <class Visit>
void ForEachPartBelow(const SceneObject& at, const std::string& glow, std::vector<Vec2>& chain, const Visit& visit) {
    if (at.GetComponent<Graphic>() || at.GetComponent<Control>()) {
        Vec2 offset(0);
        for (const Vec2 place : chain | std::views::reverse) offset += place;
        for (const auto& component : at.Components()) {
            if (const Widget* part = CachedCast<Widget>(component.get())) visit(*part, offset);
        }
    }
    for (int i = 0; i < at.ChildCount(); ++i) {
        const SceneObject& child = at.Child(i);
        if (!child.IsActiveSelf() || (!glow.empty() && child.Name() == glow)) continue;
        chain.push_back(Vec2(child.LocalPosition()));
        ForEachPartBelow(child, glow, chain, visit);
        chain.pop_back();
    }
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
    struct Resting {
        Vec2 place;
        std::uint64_t serial;
        ReadableOnBoard* widget;
    };

    void Tick() override {
        std::erase_if(_listed, [](const Listed& listed) { return !listed.listed.IsAlive(); });
        std::erase_if(_kept, [](const Kept& kept) { return !kept.owner.IsAlive(); });
        const Handle<Camera> camera = Camera::Main();
        std::vector<Resting> resting;
        for (const Listed& listed : _listed) {
            if (listed.widget->Rest(camera)) {
                resting.push_back({Vec2(listed.widget->Object().Position()), listed.serial, listed.widget});
            }
        }
        if (resting.empty()) return;
        std::ranges::sort(resting, [](const Resting& a, const Resting& b) {
            return std::tuple(-a.place.y, a.place.x, a.serial) < std::tuple(-b.place.y, b.place.x, b.serial);
        });

        const Rect view = camera->ViewRect();
        const Rect clear = HudBands::OpenPartOf(view);
        std::vector<BoardWidget> placed;
        for (const Kept& kept : _kept) {
            if (kept.area.Overlaps(view)) placed.push_back({kept.area, kept.area.Centre()});
        }
        for (const Rect& bubble : RestingBubbles()) {
            if (bubble.Overlaps(view)) placed.push_back({bubble, bubble.Centre()});
        }
        for (const Resting& widget : resting) {
            const Rect shown = widget.widget->Place(view, clear, widget.place, placed);
            if (shown.Overlaps(view)) placed.push_back({shown, widget.place});
        }
    }

    std::vector<Listed> _listed;
    std::vector<Kept> _kept;
    std::uint64_t _added = 0;
};

void ReadableOnBoard::KeepClear(const Rect& area, OwnedBy owner) {
    World::Current().System<BoardWidgetLayout>().KeepClear(area, std::move(owner));
}

void ReadableOnBoard::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("growFrom", _growFrom);
    properties.Read("growMost", _growMost);
    properties.Read("shrinkFrom", _shrinkFrom);
    properties.Read("glow", _glow);
}

void ReadableOnBoard::OnEnable() {
    World::Current().System<BoardWidgetLayout>().Add(*this, _listed.emplace().Life());
}

void ReadableOnBoard::OnDisable() {
    _listed.reset();
}

void ReadableOnBoard::OnRecycle() {
    _hasBase = false;
    _fade = {};
    _lastView.reset();
    _lastPlace.reset();
    _opening = Vec2(0);
}

void ReadableOnBoard::Restyle(WidgetStyle& style) const {
    style.picturesBlockHits = false;
    FadeGroup::Fade(style, _fade);
}

bool ReadableOnBoard::Rest(const Handle<Camera>& camera) {
    SceneObject& object = Object();
    if (!_hasBase || object.LocalPosition() != _shownPosition) _basePosition = object.LocalPosition();
    if (!_hasBase || object.LocalScale() != _shownScale) _baseScale = object.LocalScale();
    _hasBase = true;
    _fade = {};
    if (!camera || !Optional<Widget>() || _growFrom <= 0) return false;

    const float size = camera->OrthographicSize();
    float scale = Maths::Clamp(size / _growFrom, 1.0f, std::max(1.0f, _growMost));
    if (_shrinkFrom > 0) scale *= std::min(1.0f, size / _shrinkFrom);
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * scale);
    return true;
}

Rect ReadableOnBoard::Place(const Rect& view, const Rect& clear, Vec2 place, const std::vector<BoardWidget>& placed) {
    // The widget slides out from under the HUD's bands while it shows, and leaves the screen smoothly with its land.
    SceneObject& object = Object();
    const Rect rect = ShownRect();
    Vec2 shift(Slide(rect.min.x, rect.max.x, view.min.x, view.max.x, clear.min.x, clear.max.x),
               Slide(rect.min.y, rect.max.y, view.min.y, view.max.y, clear.min.y, clear.max.y));
    Rect shown = Moved(rect, shift);
    if (shown.Overlaps(view)) {
        const Vec2 way = GiveWay(shown, place, placed);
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
    if (still) {
        const float showing = Showing(shown, clear);
        if (showing > 0 && showing < 1) {
            if (const std::optional<Rect> open = OpenPlace(shown, clear, placed)) opening = open->min - shown.min;
        }
    }
    _opening += (opening - _opening) * std::min(1.0f, Time::RealDelta() * OpenRate);
    if (glm::length(opening - _opening) < OpenSnap) _opening = opening;
    shift += _opening;
    shown = Moved(shown, _opening);
    if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    _fade.opacity = Showing(shown, clear);
    _fade.blocksHits = _fade.opacity >= 1;
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
    return shown;
}

Rect ReadableOnBoard::ShownRect() const {
    // Each part as laid out, in this object's space: a part's own scale (a pulse, a pop) does not move the widget.
    // Only what a player reads as the widget counts, its pictures, labels and controls, not the glow around it.
    const SceneObject& object = Object();
    std::optional<Rect> bounds;
    std::vector<Vec2> chain;
    ForEachPartBelow(object, _glow, chain, [&](const Widget& part, Vec2 offset) {
        const Rect rect = part.LocalRect();
        const Rect laid{rect.min + offset, rect.max + offset};
        bounds = bounds ? bounds->Including(laid.min).Including(laid.max) : laid;
    });
    return object.LocalToWorld().Bounds(bounds.value_or(Rect{}));
}
