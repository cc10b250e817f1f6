#include "board/engine/camps/EdgeArrows.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>
#include <utility>

#include "board/engine/CampEngine.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/lobby/HudBands.h"
#include "board/engine/lobby/ShownBoardWidgets.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/streams/Timers.h"

namespace {

/// The arrow's picture's size at the camera's usual zoom, how far in from the edge of the open view its middle stands,
/// and the zoom from which it grows with the view.
constexpr float ArrowScale = 0.8f;
constexpr float ArrowInset = 60;
constexpr float GrowFrom = 900;
/// How far from the edge of the picture of a thing in sight its arrow's middle stands, in edge insets: the arrow just
/// clears the picture.
constexpr float ThingArrowGap = 1;
/// How far apart the middles of two arrows at the edge stand, across or down, in edge insets: the width of one turned
/// aslant, and a little.
constexpr float ArrowSpacing = 2.5f;

/// Where on the edge of `open`, drawn in by `inset`, the line from its middle through `target` crosses it. A target
/// just inside that edge, such as a mark that runs only partly under the HUD, gets the arrow between it and the edge,
/// pointing back at it, rather than one lying over it.
Vec2 EdgeToward(const Rect& open, Vec2 target, float inset) {
    const Vec2 middle = open.Centre();
    const Vec2 half = glm::max(open.Size() / 2.0f - Vec2(inset), Vec2(0));
    const Vec2 way = target - middle;
    const float reach = std::max(std::abs(way.x) / std::max(half.x, 1.0f), std::abs(way.y) / std::max(half.y, 1.0f));
    return reach > 0 ? middle + way / reach : middle;
}

/// Where an arrow of half size `reach` stands beside a thing whose picture is `picture`, whole in the open, to point at
/// it: over it, as a thing's own arrow stands, or else under it or to a side. None for a thing that the player does not
/// see whole in the open, which the arrow at the view's edge points the way to, or that lies too near the HUD for any.
std::optional<Vec2> BesideInTheOpen(const HudBands::OpenView& open, const Rect& picture, float reach) {
    if (!open.Contains(picture)) return std::nullopt;
    const Vec2 half = picture.Size() / 2.0f + Vec2(ThingArrowGap * reach);
    for (const Vec2 side : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        if (const Vec2 at = picture.Centre() + side * half; open.Contains(Rect::Around(at, Vec2(2 * reach)))) return at;
    }
    return std::nullopt;
}

/// The ring on which the arrows at the edge stand, walked round from its lower left corner: a point on it and how far
/// along the ring it lies, either way.
class Ring {
public:
    explicit Ring(const Rect& ring) : _ring(ring), _size(glm::max(ring.Size(), Vec2(0))) {}

    float Length() const { return 2 * (_size.x + _size.y); }

    float Along(Vec2 at) const {
        const float below = std::abs(at.y - _ring.min.y);
        const float right = std::abs(at.x - _ring.max.x);
        const float above = std::abs(at.y - _ring.max.y);
        const float left = std::abs(at.x - _ring.min.x);
        const float nearest = std::min({below, right, above, left});
        if (nearest == below) return at.x - _ring.min.x;
        if (nearest == right) return _size.x + (at.y - _ring.min.y);
        if (nearest == above) return _size.x + _size.y + (_ring.max.x - at.x);
        return 2 * _size.x + _size.y + (_ring.max.y - at.y);
    }

    Vec2 At(float along) const {
        const float length = Length();
        if (length <= 0) return _ring.min;
        along = std::fmod(std::fmod(along, length) + length, length);
        if (along <= _size.x) return {_ring.min.x + along, _ring.min.y};
        along -= _size.x;
        if (along <= _size.y) return {_ring.max.x, _ring.min.y + along};
        along -= _size.y;
        if (along <= _size.x) return {_ring.max.x - along, _ring.max.y};
        along -= _size.x;
        return {_ring.min.x, _ring.max.y - along};
    }

private:
    Rect _ring;
    Vec2 _size;
};

/// Where a walk through the sorted `places` on a ring of `length` starts: after the widest gap between two of them.
/// The ring has no ends, so two either side of the point its walk starts from are neighbours as much as any.
std::size_t AfterWidestGap(const std::vector<float>& places, float length) {
    if (places.empty()) return 0;
    std::size_t start = 0;
    float widest = places.front() + length - places.back();
    for (std::size_t i = 1; i < places.size(); ++i) {
        if (places[i] - places[i - 1] > widest) {
            widest = places[i] - places[i - 1];
            start = i;
        }
    }
    return start;
}

/// Moves the places along the ring, as little as it takes, until each lies at least `gap` from the next: pushed
/// forward from the first and back from the last, and the two met halfway, so that a bunch spreads about where it was.
void SpreadAlong(std::vector<float>& places, float gap) {
    if (places.size() < 2) return;
    std::vector<float> forward = places;
    for (std::size_t i = 1; i < forward.size(); ++i) forward[i] = std::max(forward[i], forward[i - 1] + gap);
    std::vector<float> backward = places;
    for (std::size_t i = backward.size() - 1; i-- > 0;) backward[i] = std::min(backward[i], backward[i + 1] - gap);
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = (forward[i] + backward[i]) / 2;
}

/// Moves the places of arrows along the ring, sorted, until none stands within `spacing` of the next, across or down,
/// nor of an arrow `fixed` beside a thing in sight, nor over one of the board's `widgets`, such as the gauge of a
/// locked area, whose words and numbers an arrow of `size` would hide.
void MakeRoom(const Ring& ring, std::vector<float>& places, const std::vector<Vec2>& fixed, float spacing,
              std::span<const Rect> widgets, Vec2 size) {
    SpreadAlong(places, spacing);
    const auto stepOn = [&](std::size_t from, float step) {
        for (std::size_t i = from; i < places.size(); ++i) places[i] += step;
    };
    const auto apart = [](Vec2 a, Vec2 b) {
        const Vec2 gap = glm::abs(a - b);
        return std::max(gap.x, gap.y);
    };
    // Two that stand either side of a corner are nearer across it than along the ring: the later steps on round it.
    constexpr int CornerSteps = 4;
    for (std::size_t i = 1; i < places.size(); ++i) {
        for (int tries = 0; tries < CornerSteps; ++tries) {
            const float across = apart(ring.At(places[i]), ring.At(places[i - 1]));
            if (across >= spacing) break;
            stepOn(i, spacing - across);
        }
    }
    // Nor does one stand over an arrow beside a thing in sight or over a board widget: it steps on along the ring past
    // it. A gauge is some six arrows wide.
    constexpr int BesideSteps = 40;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (int tries = 0; tries < BesideSteps; ++tries) {
            const Vec2 at = ring.At(places[i]);
            const Rect picture = Rect::Around(at, size);
            if (std::ranges::none_of(fixed, [&](Vec2 other) { return apart(at, other) < spacing; }) &&
                std::ranges::none_of(widgets, [&](const Rect& widget) { return widget.Overlaps(picture); })) {
                break;
            }
            stepOn(i, spacing / 4);
        }
    }
}

}  // namespace

void EdgeArrows::Follow(const void* key, Place reach, Place thing, Handle<SceneObject> ownMark, std::string look) {
    Unfollow(key);
    _followed.push_back({key, std::move(reach), std::move(thing), std::move(ownMark), std::move(look), {}, nullptr});
    Watch();
    // The first look is at once: a mark shown in this frame would otherwise be drawn once where it cannot be followed.
    Lay();
}

void EdgeArrows::HoldWhile(const void* key, std::function<bool()> isHeld) {
    const auto found = std::ranges::find(_followed, key, &Followed::key);
    if (found == _followed.end()) return;
    found->isHeld = std::move(isHeld);
    Lay();
}

void EdgeArrows::Unfollow(const void* key) {
    const auto found = std::ranges::find(_followed, key, &Followed::key);
    if (found == _followed.end()) return;
    Release(*found);
    _followed.erase(found);
}

void EdgeArrows::Clear() {
    _watch.Dispose();
    for (Followed& followed : _followed) Release(followed);
    _followed.clear();
}

void EdgeArrows::Release(Followed& followed) {
    if (const auto arrow = std::exchange(followed.arrow, nullptr)) arrow->Release();
}

const EdgeArrows::Followed* EdgeArrows::Find(const void* key) const {
    const auto found = std::ranges::find(_followed, key, &Followed::key);
    if (found == _followed.end()) return nullptr;
    return found->sharesWith ? Find(found->sharesWith) : &*found;
}

Handle<SceneObject> EdgeArrows::ArrowOf(const void* key) const {
    const Followed* found = Find(key);
    if (!found || !found->arrow || !found->arrow->Object().IsActive()) return nullptr;
    return &found->arrow->Object();
}

bool EdgeArrows::IsBesideThing(const void* key) const {
    const Followed* found = Find(key);
    return found && found->isBesideThing;
}

std::vector<Handle<SceneObject>> EdgeArrows::Shown() const {
    std::vector<Handle<SceneObject>> shown;
    for (const Followed& followed : _followed) {
        if (followed.arrow && followed.arrow->Object().IsActive()) shown.push_back(&followed.arrow->Object());
    }
    return shown;
}

void EdgeArrows::Watch() {
    if (_watch.IsActive()) return;
    _watch = Streams::Interval(0, FirstTick::AtOnce).Subscribe(this, [this] { Lay(); });
}

void EdgeArrows::Lay() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !CampEngine::IsConstructed()) return Clear();
    const Rect open = HudBands::OpenPartOf(camera->ViewRect());
    const HudBands::OpenView clear = HudBands::OpenView::Of(*camera);
    const float grow = std::max(1.0f, camera->OrthographicSize() / GrowFrom);
    const float inset = ArrowInset * grow;

    struct Pointing {
        Followed* followed;
        Vec2 target;
        Vec2 at;
    };
    std::vector<Pointing> atTheEdge;
    std::vector<Pointing> beside;
    // What has gone, or no longer asks to be found, loses its arrow first.
    std::vector<Rect> marks;
    std::erase_if(_followed, [&](Followed& followed) {
        const std::optional<Rect> mark = followed.reach();
        if (mark) marks.push_back(*mark);
        if (!mark) Release(followed);
        return !mark;
    });
    std::vector<std::pair<const SceneObject*, const void*>> marksPointedAt;
    for (std::size_t i = 0; i < _followed.size(); ++i) {
        Followed& followed = _followed[i];
        const Rect& mark = marks[i];
        // Only a mark the player sees whole needs no way shown to it. One that runs under a HUD button or off the
        // window would end where a tap takes a button, or nowhere: it gives way to the arrow until the player brings
        // it into the open.
        const bool isHeld = followed.isHeld && followed.isHeld();
        const bool isWhole = clear.Contains(mark);
        // Two hints of one thing, which share its mark or a part of it, point at it once; the first of them shows or
        // hides the mark.
        const SceneObject* own = followed.ownMark.Get();
        const auto first = std::ranges::find_if(marksPointedAt, [own](const auto& pointed) {
            // The tree's own walk, by plain pointers: this runs for each pair of marks in every frame.
            return own && (own->IsWithin(*pointed.first) || pointed.first->IsWithin(*own));
        });
        followed.sharesWith = own && first != marksPointedAt.end() ? first->second : nullptr;
        if (own && !followed.sharesWith) marksPointedAt.emplace_back(own, followed.key);
        if (followed.ownMark && !followed.sharesWith) followed.ownMark->SetActive(isWhole && !isHeld);
        if (isWhole || isHeld || followed.sharesWith) {
            if (followed.arrow) followed.arrow->Object().SetActive(false);
            continue;
        }
        // A thing the player sees in the open, whose own mark would run under the HUD, is pointed at where it stands:
        // an arrow at the view's edge, and words of something out of sight, would send them looking for what is
        // already before them.
        const std::optional<Rect> picture = followed.thing ? followed.thing() : std::nullopt;
        const std::optional<Vec2> besideAt = picture ? BesideInTheOpen(clear, *picture, inset) : std::nullopt;
        followed.isBesideThing = besideAt.has_value();
        const Vec2 target = besideAt ? picture->Centre() : mark.Centre();
        if (besideAt) {
            beside.push_back({&followed, target, *besideAt});
        } else {
            atTheEdge.push_back({&followed, target, EdgeToward(open, target, inset)});
        }
    }
    if (_followed.empty()) _watch.Dispose();

    // Arrows at the edge that would lie over one another stand apart along it, each still pointing at its own thing.
    const Ring ring({open.min + Vec2(inset), open.max - Vec2(inset)});
    std::ranges::sort(atTheEdge, {}, [&](const Pointing& pointing) { return ring.Along(pointing.at); });
    std::vector<float> places;
    places.reserve(atTheEdge.size());
    for (const Pointing& pointing : atTheEdge) places.push_back(ring.Along(pointing.at));
    const std::size_t start = AfterWidestGap(places, ring.Length());
    std::ranges::rotate(atTheEdge, atTheEdge.begin() + static_cast<std::ptrdiff_t>(start));
    std::ranges::rotate(places, places.begin() + static_cast<std::ptrdiff_t>(start));
    for (std::size_t i = places.size() - start; i < places.size(); ++i) places[i] += ring.Length();
    std::vector<Vec2> fixed;
    fixed.reserve(beside.size());
    for (const Pointing& pointing : beside) fixed.push_back(pointing.at);
    MakeRoom(ring, places, fixed, ArrowSpacing * inset, ShownBoardWidgets::Current().Areas(), Vec2(2 * inset));
    for (std::size_t i = 0; i < atTheEdge.size(); ++i) atTheEdge[i].at = ring.At(places[i]);

    atTheEdge.insert(atTheEdge.end(), beside.begin(), beside.end());
    for (const Pointing& pointing : atTheEdge) {
        Followed& followed = *pointing.followed;
        if (!followed.arrow) {
            followed.arrow = CampEngine::Mod_PrefabFct().GetItem(followed.look);
            if (!followed.arrow) continue;
            followed.arrow->GetItem().SetParent(ModuleObjectFactory::ObjectParent());
        }
        SceneObject& arrow = followed.arrow->Object();
        const Vec2 way = pointing.target - pointing.at;
        arrow.SetPosition(Vec3(pointing.at, 0));
        arrow.SetLocalScale(ArrowScale * grow);
        // The arrow's picture points down; it turns to point along the way, and its badge stays upright.
        const float turn = glm::degrees(std::atan2(way.y, way.x)) + 90;
        arrow.SetLocalRotation(turn);
        if (const Handle<SceneObject> badge = arrow.FindDescendant("badge")) badge->SetLocalRotation(-turn);
        arrow.SetActive(true);
    }
}
