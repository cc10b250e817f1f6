#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampBase;
class CampCell;
class CampObjectBase;
class FloatingObj;

/// A bubble's landing weighed at one point at a time: each of the rules that the landing takes in order, asked of a
/// point, against the bubbles, the land, the view to come and what the player reads there as they are when it begins.
class LandingRules {
public:
    /// How near the land a landing lies: over or at the edge of the land in sight, of the cloud bank beside it, or
    /// neither, out in the sky.
    static constexpr int OutInTheSky = 0;
    static constexpr int ByCloudBank = 1;
    static constexpr int ByLandInSight = 2;
    /// How well a landing keeps by the land in sight: wholly, or only with its rim.
    static constexpr int RimByTheLandInSight = 1;
    static constexpr int WhollyByTheLandInSight = 2;

    /// How wide a bubble's shell is drawn, sway and all: no less than the spacing, and wider for a bubble drawn larger.
    static float DrawnWidth(const FloatingObj& bubble);

    /// What the landing keeps clear of: the other bubbles' resting places, what the player reads or watches on the
    /// board, the gauges and names there among it, and the things a lesson marks.
    struct Around {
        std::vector<Vec2> others;
        std::vector<Rect> shown;
        std::vector<Rect> widgets;
        std::vector<Handle<CampObjectBase>> marked;
    };

    LandingRules(const FloatingObj& thrown, Vec2 throwPos, bool isMovingOn, bool asideFromItsMark, bool hudFirst,
                 Around around);

    /// What the rules ask of a point more than once, each weighed once: how far it lies from the others, how much of
    /// it shows in the open view, and how near the land.
    struct Point {
        Vec2 at;
        float clearance = 0;
        float shown = 0;
        int nearLand = OutInTheSky;
    };

    bool IsApart(float clearance) const;
    bool IsByLand(int nearLand) const { return nearLand >= std::min(_keptByLand, ByCloudBank); }
    /// For a thrown bubble, and one that moves on in the player's sight from by the land in sight: by that land, its
    /// shell clear of the others'.
    bool KeepsByTheLandInSightApart(const Point& point) const {
        return _hudFirst || (_isMovingOn && _keptByLand != ByLandInSight) ||
               (IsGlassApart(point.clearance) && ByTheLandInSight(point) == WhollyByTheLandInSight);
    }
    /// Clear of the HUD, or off the screen but for its rim at a side.
    bool IsShownClearOfHud(const Point& point) const;
    bool IsClearOfHud(const Point& point) const {
        return point.shown >= 1 || Whole(point.at).Intersection(_view).IsEmpty();
    }
    bool HidesNothing(Vec2 point) const;
    bool StaysInViewApart(const Point& point) const {
        return !_keepsInView || (point.shown >= 1 && IsGlassApart(point.clearance));
    }
    /// Whether the bubble's middle or a corner lies over the islands, and over a thing on the player's land; and
    /// whether its middle lies over dead land, which the player must reach to heal.
    struct Over {
        bool island = false;
        bool thing = false;
        bool dead = false;
    };
    /// Whether it lies over a thing; a thing that a lesson marks counts only when `countsMarked`.
    Over OverLand(Vec2 point, bool countsMarked = true) const;
    bool IsOffTheIslandsAndDeadLand(const Over& over) const { return !over.island && !over.dead; }
    /// Its shell clear of every other's, rims and all, at the widest of their sway: the rim stands over the glass's
    /// edge, so that a bubble nearer than this draws its rim over the other's glass.
    bool IsGlassApart(float clearance) const { return clearance >= _spacing; }
    /// By the land in sight, or at least its rim over that land where its middle lies over the cloud bank: where
    /// the land in sight has no room, the player finds a bubble at its edge sooner than one out over the clouds.
    int ByTheLandInSight(const Point& point) const;
    bool IsInViewAsItWas(const Point& point) const {
        return _isMovingOn ? !_keepsInView || point.shown >= 1 : point.shown >= 1;
    }
    bool IsOverTheLandInSight(Vec2 point) const;
    /// Whether the player would lose it: its middle over the cloud bank, and not whole in the open view to come, where
    /// nothing but the screen's edge tells of it.
    bool IsLostOverTheCloudBank(const Point& point) const { return point.shown < 1 && IsOverTheCloudBank(point.at); }
    bool IsOverTheCloudBank(Vec2 point) const;
    /// The part of the view to come that the HUD leaves open.
    const Rect& OpenView() const { return _open; }
    bool IsOffThings(const Over& over) const { return (_isMovingOn && !_keepsOffThings) || !over.thing; }
    /// The cells of the land in sight and those of the open sky beside them, with how far each one's middle lies from
    /// `from`, nearest first.
    std::vector<std::pair<float, Vec2Int>> CellsByTheLandInSight(Vec2 from) const;

    /// How far it lies from the nearest other bubble, up to a bubble's width.
    float Clearance(Vec2 point) const;
    /// What shows of it, clear of the HUD, in the view to come, as a share of its extent.
    float ShownShare(Vec2 point) const;
    int NearLand(Vec2 point) const { return std::min(ByLandLevel(point), _keptByLand); }
    Rect Whole(Vec2 point) const { return {point + _extent.min, point + _extent.max}; }

private:
    int ByLandLevel(Vec2 point) const;
    /// How far about its middle a bubble's rim reaches.
    float Margin() const { return std::max(_extent.Size().x, _extent.Size().y) / 2; }
    bool IsIslandCell(Vec2Int cell) const;
    /// What a cell is to the landing: open sky, land that stays under the cloud bank, or land in sight. Each cell is
    /// worked out the first time a point asks about it, as the many points weighed ask about the same few cells.
    enum class Land : std::uint8_t { Unknown, Sky, UnderClouds, InSight };
    Land LandOf(Vec2Int cell) const;
    Land WorkOutLandOf(Vec2Int at, const CampCell& cell) const;
    bool IsLandThatStays(Vec2Int cell) const { return LandOf(cell) != Land::Sky; }
    bool IsLandInSight(Vec2Int cell) const { return LandOf(cell) == Land::InSight; }
    const CampCell* PlayersCell(Vec2Int cell) const;

    Rect _extent;
    float _spacing;
    bool _isMovingOn;
    bool _hudFirst;
    Around _around;
    Rect _view;
    Rect _open;
    const CampBase* _camp;
    // The cells of the islands, marked on a grid over their bounds, so that each corner asks once.
    std::vector<Vec2Int> _island;
    Vec2Int _islandMin{std::numeric_limits<int>::max()};
    Vec2Int _islandSize{0};
    std::vector<bool> _islandGrid;
    mutable std::vector<Land> _lands;
    bool _keepsInView = false;
    bool _keepsOffThings = false;
    int _keptByLand = ByLandInSight;
};
