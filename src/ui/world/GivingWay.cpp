/*
 * Works out how rectangles over the board clear one another, from its arguments alone and with no
 * state kept between calls. Most answers are displacements that the caller applies. Overlap and
 * PushedClear are the base: the functions that give way make trial pushes along an axis, read the
 * distance from the moved corner, and take or refuse it by their own limits. The order of the
 * placed widgets matters, as the first one met decides where a push goes.
 */
#include "ui/world/GivingWay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ranges>

namespace GivingWay {

float ShiftInto(float innerMin, float innerMax, float outerMin, float outerMax) {
    // Centres match when it does not fit: 0..10 against 4..8 gives (4 + 8 - 0 - 10) / 2 = 1, which
    // takes centre 5 to 6.
    if (innerMax - innerMin >= outerMax - outerMin) return (outerMin + outerMax - innerMin - innerMax) / 2;
    if (innerMin < outerMin) return outerMin - innerMin;
    if (innerMax > outerMax) return outerMax - innerMax;
    return 0;
}

float Slide(float min, float max, float viewMin, float viewMax, float clearMin, float clearMax) {
    const float shift = ShiftInto(min, max, clearMin, clearMax);
    // A widget at -4..6, with the view from 0 and the clear part from 3, wants 7 but gets 6, the
    // length still in view. The floor at zero keeps the clamp's bounds in order once the widget is
    // outside.
    const float most = std::max(0.0f, shift > 0 ? max - viewMin : viewMax - min);
    return std::clamp(shift, -most, most);
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool Overlap(const Rect& a, const Rect& b) {
    const Vec2 common = a.Intersection(b).Size();
    // Both axes must exceed the sliver, so rectangles that only share an edge after a push do not
    // count as overlapping.
    return common.x > Sliver && common.y > Sliver;
}

Rect PushedClear(Rect rect, int axis, float sign, const std::vector<BoardWidget>& placed) {
    // Every push goes the same way and ends at the blocker's far edge, so a blocker once passed is
    // not met again and one round for each of them is enough.
    for (size_t round = 0; round < placed.size(); ++round) {
        const auto blocker =
            std::ranges::find_if(placed, [&](const BoardWidget& other) { return Overlap(rect, other.shown); });
        if (blocker == placed.end()) break;
        // Going up the axis, 0..4 against a blocker at 3..7 moves by 7 - 0 = 7; going down it
        // moves by 3 - 4 = -1.
        const float by =
            sign > 0 ? blocker->shown.max[axis] - rect.min[axis] : blocker->shown.min[axis] - rect.max[axis];
        rect.min[axis] += by;
        rect.max[axis] += by;
    }
    return rect;
}

Vec2 GiveWayToNeighbours(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& placed) {
    const auto first =
        std::ranges::find_if(placed, [&](const BoardWidget& other) { return Overlap(rect, other.shown); });
    if (first == placed.end()) return Vec2(0);
    // The order puts a widget below those before it, or level with them and to the right. Measured in widget sizes,
    // the places lie farther apart on the axis on which the two meet last, whether the camera zooms or one slides
    // toward the other, so the push starts from nothing there.
    const Vec2 apart = place - first->place;
    // Half the summed sizes is the distance between centres at which the two just touch; the floor
    // avoids a division by zero for empty rectangles.
    const Vec2 size = glm::max((rect.Size() + first->shown.Size()) / 2.0f, Vec2(Sliver));
    // With places (6, -3) apart and sizes (8, 2) the shares are 0.75 and 1.5, so it moves
    // vertically, as it also does on a tie. The vertical way is always down.
    const int axis = std::abs(apart.x) / size.x > std::abs(apart.y) / size.y ? 0 : 1;
    const float sign = axis == 1 || apart.x < 0 ? -1.0f : 1.0f;
    return PushedClear(rect, axis, sign, placed).min - rect.min;
}

Vec2 OffBubbles(const Rect& rect, const std::vector<BoardWidget>& placed) {
    // Only a bubble starts the move, but the trial pushes below clear everything placed, so that
    // it does not step off a bubble onto a plate.
    const bool isOnBubble = std::ranges::any_of(
        placed, [&](const BoardWidget& other) { return other.isBubble && Overlap(rect, other.shown); });
    if (!isOnBubble) return Vec2(0);
    std::optional<Vec2> best;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {1.0f, -1.0f}) {
            const Vec2 way = PushedClear(rect, axis, sign, placed).min - rect.min;
            if (std::abs(way[axis]) > rect.Size()[axis]) continue;
            // Strictly shorter, so among equal ways the earlier one tried stays: right, left, up,
            // then down.
            if (!best || glm::length(way) < glm::length(*best)) best = way;
        }
    }
    return best.value_or(Vec2(0));
}

Vec2 GiveWay(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& placed) {
    std::vector<BoardWidget> neighbours;
    std::ranges::copy_if(placed, std::back_inserter(neighbours),
                         [](const BoardWidget& other) { return !other.isBubble; });
    const Vec2 way = GiveWayToNeighbours(rect, place, neighbours);
    // The step off bubbles starts from where the neighbours sent it, and gets the full list so as
    // not to undo that move.
    return way + OffBubbles(Moved(rect, way), placed);
}

Vec2 GiveWayUp(const Rect& rect, const std::vector<BoardWidget>& placed) {
    const bool isCovering =
        std::ranges::any_of(placed, [&](const BoardWidget& other) { return Overlap(rect, other.shown); });
    if (!isCovering) return Vec2(0);
    const Vec2 rise = PushedClear(rect, 1, 1, placed).min - rect.min;
    // The ways are tried in order of preference, not by length: for a height of 10, a rise up to
    // 10 wins, then a fall up to 4, and only then a step sideways.
    if (rise.y <= rect.Size().y) return rise;
    const Vec2 fall = PushedClear(rect, 1, -1, placed).min - rect.min;
    if (-fall.y <= rect.Size().y * CoveredWhenGone) return fall;
    const Vec2 left = PushedClear(rect, 0, -1, placed).min - rect.min;
    const Vec2 right = PushedClear(rect, 0, 1, placed).min - rect.min;
    const Vec2 aside = -left.x < right.x ? left : right;
    return std::abs(aside.x) <= rect.Size().x / 2 ? aside : Vec2(0);
}

Vec2 OffMarks(const Rect& rect, Vec2 place, const std::vector<BoardWidget>& besides) {
    constexpr float MostRise = 2;
    const bool isCovering =
        std::ranges::any_of(besides, [&](const BoardWidget& other) { return Overlap(rect, other.shown); });
    if (!isCovering) return Vec2(0);
    const Vec2 rise = PushedClear(rect, 1, 1, besides).min - rect.min;
    if (rise.y <= rect.Size().y * MostRise) return rise;
    // Starts again from the unmoved rectangle, as the rise was refused.
    const Vec2 aside = GiveWay(rect, place, besides);
    const Vec2 size = rect.Size();
    return std::abs(aside.x) <= size.x && std::abs(aside.y) <= size.y ? aside : Vec2(0);
}

float Showing(const Rect& shown, const Rect& clear) {
    const Vec2 size = shown.Size();
    // An empty rectangle counts as wholly shown, which also keeps the division below from a zero
    // area.
    if (size.x <= 0 || size.y <= 0) return 1;
    Vec2 inside = glm::max(shown.Intersection(clear).Size(), Vec2(0));
    for (int axis = 0; axis < 2; ++axis) {
        const float most = std::min(size[axis], clear.Size()[axis]);
        // An axis that shows as much as can fit counts in full: a widget 12 wide that fills a
        // clear part 10 wide is not faded for the other 2.
        if (most - inside[axis] < Sliver) inside[axis] = size[axis];
    }
    const float covered = 1 - inside.x * inside.y / (size.x * size.y);
    // With a tenth covered the result is 1 - 0.1 / 0.4 = 0.75; from 0.4 on it is 0.
    return Maths::Clamp01(1 - covered / CoveredWhenGone);
}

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
        // Measured from the original place, not from the slid one, so the slide counts towards the
        // distance.
        const float distance = glm::length(candidate.min - rect.min);
        if (!best || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    };
    consider(slid);
    // The slid place needs no push, so the four ways are tried only when it is refused.
    if (best) return best;
    for (int axis = 0; axis < 2; ++axis) {
        for (const float sign : {-1.0f, 1.0f}) consider(PushedClear(slid, axis, sign, placed));
    }
    return best;
}

std::vector<float> SpreadApart(std::vector<Rect> rects) {
    constexpr int Rounds = 4;
    constexpr float Gap = 4;
    std::vector<float> by(rects.size(), 0);
    for (int round = 0; round < Rounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size(); ++j) {
                if (!Overlap(rects[i], rects[j])) continue;
                // The gap is added only to pairs that overlap: 0..10 and 6..16 give 4 + 4 = 8, so
                // each moves 4, to -4..6 and 10..20.
                const float overlap =
                    std::min(rects[i].max.x, rects[j].max.x) - std::max(rects[i].min.x, rects[j].min.x) + Gap;
                const float sign = rects[j].Centre().x >= rects[i].Centre().x ? 1.0f : -1.0f;
                const float half = sign * overlap / 2;
                rects[i] = Moved(rects[i], Vec2(-half, 0));
                rects[j] = Moved(rects[j], Vec2(half, 0));
                by[i] -= half;
                by[j] += half;
                moved = true;
            }
        }
        // Parting one pair can push a widget onto a third, so the rounds repeat until one moves
        // nothing or the limit is reached.
        if (!moved) break;
    }
    return by;
}

float BesidePictures(const Rect& name, const std::vector<Rect>& pictures, const std::function<bool(float)>& allowed) {
    constexpr int Steps = 4;
    // A move sideways changes no height that the name shares with a picture, and takes it no farther than half its
    // width: a picture that it shares no height with, or that lies a width or more aside, it covers after no move.
    struct Near {
        Rect picture;
        float commonHeight;
    };
    std::vector<Near> near;
    const float width = name.Size().x;
    for (const Rect& picture : pictures) {
        const float commonHeight = std::min(name.max.y, picture.max.y) - std::max(name.min.y, picture.min.y);
        if (commonHeight > 0 && picture.max.x > name.min.x - width && picture.min.x < name.max.x + width) {
            near.push_back({picture, commonHeight});
        }
    }
    // The covered area after a move of `by`; where pictures overlap each other, the shared part
    // counts once for each.
    const auto covered = [&](float by) {
        float sum = 0;
        for (const Near& each : near) {
            const float commonWidth =
                std::min(name.max.x + by, each.picture.max.x) - std::max(name.min.x + by, each.picture.min.x);
            if (commonWidth > 0) sum += commonWidth * each.commonHeight;
        }
        return sum;
    };
    float best = 0;
    float least = covered(0);
    // Small moves come first and only a strictly smaller area replaces the best, so ties keep the
    // shorter move, and the left one at equal length. A name 40 wide tries 5, 10, 15 and 20 each
    // way, and stops once nothing is covered.
    for (int step = 1; step <= Steps && least > 0; ++step) {
        for (const float sign : {-1.0f, 1.0f}) {
            const float by = sign * name.Size().x / 2 * step / Steps;
            if (allowed && !allowed(by)) continue;
            if (const float area = covered(by); area < least) {
                least = area;
                best = by;
            }
        }
    }
    return best;
}

}  // namespace GivingWay
