#include "ui/world/ReadableOnBoard.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "base/Maths.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetSystem.h"

REGISTER_COMPONENT(ReadableOnBoard);

namespace {

/// Less than this, in world units, is no overlap: it is what is left of a move by sums of floats.
constexpr float Sliver = 0.01f;
/// The share of a widget that a band covers when it has faded out.
constexpr float CoveredWhenGone = 0.4f;
/// Below this alpha the widget lets every touch through.
constexpr float TappableAlpha = 0.5f;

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
Rect PushedClear(Rect rect, int axis, float sign, const std::vector<Rect>& placed) {
    for (size_t round = 0; round < placed.size(); ++round) {
        const auto blocker = std::ranges::find_if(placed, [&](const Rect& other) { return Overlap(rect, other); });
        if (blocker == placed.end()) break;
        const float by = sign > 0 ? blocker->max[axis] - rect.min[axis] : blocker->min[axis] - rect.max[axis];
        rect.min[axis] += by;
        rect.max[axis] += by;
    }
    return rect;
}

/// How far a widget moves to clear those placed before it. One that has slid out of a column moves up or down the
/// column's stretch, one that has slid out of a bar along the bar; one in the open or in a corner, either way. Of
/// those moves the shortest that keeps it inside the clear area, or else the shortest.
Vec2 GiveWay(const Rect& rect, Vec2 slide, const Rect& clear, const std::vector<Rect>& placed) {
    if (std::ranges::none_of(placed, [&](const Rect& other) { return Overlap(rect, other); })) return Vec2(0);
    Vec2 best(0);
    bool bestFits = false;
    bool found = false;
    for (const int axis : {0, 1}) {
        if (slide[axis] != 0 && slide[1 - axis] == 0) continue;
        for (const float sign : {-1.0f, 1.0f}) {
            const Rect moved = PushedClear(rect, axis, sign, placed);
            const Vec2 by = moved.min - rect.min;
            const bool fits =
                moved.min[axis] >= clear.min[axis] - Sliver && moved.max[axis] <= clear.max[axis] + Sliver;
            if (!found || (fits && !bestFits) || (fits == bestFits && glm::length(by) < glm::length(best))) {
                std::tie(best, bestFits, found) = std::tuple(by, fits, true);
            }
        }
    }
    return best;
}

/// How much of a widget shows: all of it while it is clear of the bands, and nothing once they cover
/// `CoveredWhenGone` of it, so that it is gone before it is half hidden.
float Showing(const Rect& shown, const Rect& clear) {
    const Vec2 size = shown.Size();
    if (size.x <= 0 || size.y <= 0) return 1;
    const Vec2 inside = glm::max(shown.Intersection(clear).Size(), Vec2(0));
    const float covered = 1 - inside.x * inside.y / (size.x * size.y);
    return Maths::Clamp01(1 - covered / CoveredWhenGone);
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

private:
    struct Listed {
        ReadableOnBoard* widget;
        Lifetime listed;
        std::uint64_t serial;
    };
    struct Resting {
        Vec2 place;
        std::uint64_t serial;
        ReadableOnBoard* widget;
    };

    void Tick() override {
        std::erase_if(_listed, [](const Listed& listed) { return !listed.listed.IsAlive(); });
        const Handle<Camera> camera = Camera::Main();
        std::vector<Resting> resting;
        for (const Listed& listed : _listed) {
            if (listed.widget->Rest(camera))
                resting.push_back({Vec2(listed.widget->Object().Position()), listed.serial, listed.widget});
        }
        if (resting.empty()) return;
        std::ranges::sort(resting, [](const Resting& a, const Resting& b) {
            return std::tuple(-a.place.y, a.place.x, a.serial) < std::tuple(-b.place.y, b.place.x, b.serial);
        });

        const Rect view = camera->ViewRect();
        const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
        const Rect clear{view.min + Vec2(ReadableOnBoard::ClearSide, ReadableOnBoard::ClearBottom) * worldPerUnit,
                         view.max - Vec2(ReadableOnBoard::ClearSide, ReadableOnBoard::ClearTop) * worldPerUnit};
        std::vector<Rect> placed;
        for (const Resting& widget : resting) {
            const Rect shown = widget.widget->Place(view, clear, placed);
            if (shown.Overlaps(view)) placed.push_back(shown);
        }
    }

    std::vector<Listed> _listed;
    std::uint64_t _added = 0;
};

void ReadableOnBoard::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("growFrom", _growFrom);
    properties.Read("growMost", _growMost);
    properties.Read("shrinkFrom", _shrinkFrom);
}

void ReadableOnBoard::OnEnable() {
    World::Current().System<BoardWidgetLayout>().Add(*this, _listed.emplace().Life());
}

void ReadableOnBoard::OnDisable() {
    _listed.reset();
}

void ReadableOnBoard::OnRecycle() {
    _hasBase = false;
    _alpha = 1;
}

void ReadableOnBoard::Restyle(WidgetStyle& style) const {
    style.picturesBlockHits = false;
    style.opacity *= _alpha;
    if (_alpha < TappableAlpha) style.blocksHits = false;
}

bool ReadableOnBoard::Rest(const Handle<Camera>& camera) {
    SceneObject& object = Object();
    if (!_hasBase || object.LocalPosition() != _shownPosition) _basePosition = object.LocalPosition();
    if (!_hasBase || object.LocalScale() != _shownScale) _baseScale = object.LocalScale();
    _hasBase = true;
    _alpha = 1;
    if (!camera || !Optional<Widget>() || _growFrom <= 0) return false;

    const float size = camera->OrthographicSize();
    float scale = Maths::Clamp(size / _growFrom, 1.0f, std::max(1.0f, _growMost));
    if (_shrinkFrom > 0) scale *= std::min(1.0f, size / _shrinkFrom);
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * scale);
    return true;
}

Rect ReadableOnBoard::Place(const Rect& view, const Rect& clear, const std::vector<Rect>& placed) {
    // The widget slides out from under the HUD's bands while it shows, and leaves the screen smoothly with its land.
    SceneObject& object = Object();
    const Rect rect = ShownRect();
    Vec2 shift(Slide(rect.min.x, rect.max.x, view.min.x, view.max.x, clear.min.x, clear.max.x),
               Slide(rect.min.y, rect.max.y, view.min.y, view.max.y, clear.min.y, clear.max.y));
    Rect shown = Moved(rect, shift);
    if (shown.Overlaps(view)) {
        const Vec2 way = GiveWay(shown, shift, clear, placed);
        shift += way;
        shown = Moved(shown, way);
    }
    if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    _alpha = Showing(shown, clear);
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
    return shown;
}

Rect ReadableOnBoard::ShownRect() const {
    // Each part as laid out, in this object's space: a part's own scale (a pulse, a pop) does not move the widget.
    const SceneObject& object = Object();
    std::optional<Rect> bounds;
    for (const Handle<Widget>& part : object.GetComponentsInChildren<Widget>()) {
        Vec2 offset(0);
        for (const SceneObject* at = &part->Object(); at && at != &object; at = at->Parent().Get())
            offset += Vec2(at->LocalPosition());
        const Rect rect = part->LocalRect();
        const Rect laid{rect.min + offset, rect.max + offset};
        bounds = bounds ? bounds->Including(laid.min).Including(laid.max) : laid;
    }
    return object.LocalToWorld().Bounds(bounds.value_or(Rect{}));
}
