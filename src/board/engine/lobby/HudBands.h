#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"

/// The bands along the screen's edges where the HUD stands over the board, in units of the 1280 x 720 interface: the
/// top bars, the button columns at the sides, the bar below. What the board puts before the player keeps out of them.
namespace HudBands {

inline constexpr float Top = 100;
inline constexpr float Side = 130;
inline constexpr float Bottom = 125;

/// On a screen taller than the wide view (height over width a hundredth more than 16:9), a bank of cloud frames its top
/// and bottom edges over the board: how far each bank is drawn, and how far its scalloped rim may reach into the wide
/// view.
inline constexpr float LetterBoxRatio = 0.568125f;
inline constexpr float CloudBankHeight = 120;
inline constexpr float CloudBankRim = 32;

/// How far in from the screen's top and from its bottom the banks of cloud hide the board, in units of the interface:
/// none on a screen as wide as the wide view or wider.
inline float CloudBankReach() {
    const Vec2 screen = Canvas::ScreenSize();
    if (screen.x <= 0 || screen.y / screen.x < LetterBoxRatio) return 0;
    const float wideView = screen.x * Canvas::ReferenceSize.y / Canvas::ReferenceSize.x;
    return std::min(CloudBankHeight, std::max(0.0f, (screen.y - wideView) / 2) + CloudBankRim);
}

/// The panels that stand along one of the screen's edges over the board while they show, such as the bar below with a
/// lesson's line in it, drawn larger on a narrow screen, or the right-hand column, whose buttons are wider in a window
/// held upright: each tells how far in it reaches, in units of the interface, and the band along its edge reaches as
/// far.
class EdgePanels final : public WorldSystem {
public:
    enum class Edge { Top, Bottom, Left, Right };

    static EdgePanels& Current() { return World::Current().System<EdgePanels>(); }

    /// `panel` stands `reach` in from `edge`, and along no other edge.
    void Reach(const void* panel, Edge edge, float reach) {
        Leave(panel);
        _reaches.push_back({panel, edge, reach});
    }
    void Leave(const void* panel) {
        std::erase_if(_reaches, [panel](const Entry& entry) { return entry.panel == panel; });
    }
    float Top() const { return Farthest(Edge::Top); }
    float Bottom() const { return Farthest(Edge::Bottom); }
    float Left() const { return Farthest(Edge::Left); }
    float Right() const { return Farthest(Edge::Right); }

private:
    struct Entry {
        const void* panel;
        Edge edge;
        float reach;
    };
    float Farthest(Edge edge) const {
        float farthest = 0;
        for (const Entry& entry : _reaches) {
            if (entry.edge == edge) farthest = std::max(farthest, entry.reach);
        }
        return farthest;
    }

    std::vector<Entry> _reaches;
};

/// Places on the screen, in pixels, that parts of the HUD tell as they are laid out in a frame; one that has stopped
/// showing is gone from the next. `Kind` names the list.
template <class Kind>
class ToldEachFrame : public WorldSystem {
public:
    static Kind& Current() { return World::Current().System<Kind>(); }

    void Add(const Rect& onScreen) {
        const std::int64_t frame = Time::Frame();
        if (frame != _frame) {
            _before = frame == _frame + 1 ? std::move(_now) : std::vector<Rect>{};
            _now.clear();
            _frame = frame;
        }
        _now.push_back(onScreen);
    }
    /// Those of the last frame that all of them have told: the one before this, or this one until it begins.
    std::vector<Rect> Parts() const {
        const std::int64_t frame = Time::Frame();
        if (frame == _frame) return _before;
        return frame == _frame + 1 ? _now : std::vector<Rect>{};
    }

private:
    std::int64_t _frame = -2;
    std::vector<Rect> _now;
    std::vector<Rect> _before;
};

/// Where the HUD's parts that stand over the board show: the bands tell where such a part may stand, these where one
/// does. On an upright screen a side column holds its buttons at one end only, and the board beside the rest of its
/// band lies in plain sight.
class ShownHudParts final : public ToldEachFrame<ShownHudParts> {};

/// Where the arrows that the HUD hangs beside its buttons show, such as the one a lesson points at the Shop with. They
/// reach in past the bands, over the board; the words on the board keep clear of them, and nothing else moves for them.
class HudArrows final : public ToldEachFrame<HudArrows> {};

/// How far in from the left and from the right edge the side bands reach on the screen as it is now.
inline Vec2 SideReaches() {
    const EdgePanels& panels = EdgePanels::Current();
    return {std::max(Side, panels.Left()), std::max(Side, panels.Right())};
}

/// The part of a view of the board, in the world, that the bands leave open; `view` is what the whole screen shows.
inline Rect OpenPartOf(const Rect& view) {
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    const EdgePanels& panels = EdgePanels::Current();
    const float top = std::max(Top, panels.Top());
    const float bottom = std::max(Bottom, panels.Bottom());
    const Vec2 sides = SideReaches();
    return {view.min + Vec2(sides.x, bottom) * worldPerUnit, view.max - Vec2(sides.y, top) * worldPerUnit};
}

/// How far a view must move for the span from `low` to `high` to lie inside the open span: the least move, or onto the
/// open span's middle when the span is the longer.
inline float ShiftInto(float low, float high, float openLow, float openHigh) {
    if (high - low > openHigh - openLow) return (low + high - openLow - openHigh) / 2;
    if (low < openLow) return low - openLow;
    if (high > openHigh) return high - openHigh;
    return 0;
}

/// What of a view of the board the player sees clear of the HUD: what lies between the top and bottom bands, and
/// under none of the HUD's parts where they show.
class OpenView {
public:
    /// The view of `camera` as the HUD's parts stood in the last frame.
    static OpenView Of(const Camera& camera) {
        const Rect view = camera.ViewRect();
        const Rect open = OpenPartOf(view);
        OpenView clear;
        clear._between = {{view.min.x, open.min.y}, {view.max.x, open.max.y}};
        const Affine fromScreen = camera.WorldToScreenMapping().Inverse();
        for (const Rect& part : ShownHudParts::Current().Parts()) clear._parts.push_back(fromScreen.Bounds(part));
        return clear;
    }

    bool Contains(Vec2 point) const { return Contains(Rect{point, point}); }
    bool Contains(const Rect& area) const {
        if (!_between.Contains(area.min) || !_between.Contains(area.max)) return false;
        return std::ranges::none_of(_parts, [&area](const Rect& part) {
            return area.min.x < part.max.x && area.max.x > part.min.x && area.min.y < part.max.y &&
                   area.max.y > part.min.y;
        });
    }

private:
    Rect _between;
    std::vector<Rect> _parts;
};

}  // namespace HudBands
