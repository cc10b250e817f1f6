/*
 * Finds the places on the board that words should not cover: quest things near a cell, and the
 * drawn rectangles of objects now and at the end of their slide. The results of `QuestThingsNear`
 * can go straight into `DrawnHereAndWhereTheySlide`, which skips emptied handles.
 */
#include "board/engine/WordsSubjects.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/objects/CampObjectBase.h"
#include "engine/drawing/DrawnBounds.h"

namespace WordsSubjects {

std::vector<Handle<CampObjectBase>> QuestThingsNear(Vec2Int cell, int reach) {
    const CampBase* camp = CampEngine::GetCamp();
    if (!camp) return {};
    // The larger of the two distances counts, so a reach of 2 takes in a square of 5 by 5 cells,
    // corners included.
    const auto isNear = [&](const CampCell* covered) {
        const Vec2Int apart = covered->Pos() - cell;
        return std::max(std::abs(apart.x), std::abs(apart.y)) <= reach;
    };
    return camp->GetAllObjects([&](const CampObjectBase& object) {
        return object.HasQuestBehaviour() && std::ranges::any_of(object.Campcells(), isNear);
    });
}

std::vector<Rect> DrawnHereAndWhereItSlides(const CampObjectBase& object) {
    const std::optional<Rect> drawn = DrawnBounds(object.Object());
    if (!drawn) return {};
    // The way still to go. An object drawn at x 100 whose display position is x 160 gives its
    // rectangle twice, the second 60 further right; one at rest gives it once.
    const Vec2 still = Vec2(object.DisplayPos()) - Vec2(object.Object().LocalPosition());
    if (still == Vec2(0)) return {*drawn};
    return {*drawn, Rect{drawn->min + still, drawn->max + still}};
}

std::vector<Rect> DrawnHereAndWhereTheySlide(const std::vector<Handle<CampObjectBase>>& objects) {
    std::vector<Rect> drawn;
    for (const Handle<CampObjectBase>& object : objects) {
        if (object) std::ranges::copy(DrawnHereAndWhereItSlides(*object), std::back_inserter(drawn));
    }
    return drawn;
}

}  // namespace WordsSubjects
