/*
 * Works out, afresh at each call, where the things that the player looks at lie, as rectangles in
 * world units. Cells and pictures on open land come from one walk over the cells that a rectangle
 * spans; bubbles, marks and a lesson's move come from the floating objects' manager. Questions
 * about a widget climb from it through its parents, so that its own thing is left out of the
 * answer. Nothing is kept between calls, and before the camp engine is up the lists come back
 * empty.
 */
#include "ui/world/ThingsOnTheBoard.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/LessonView.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/extras/missions/Module_missionAngel.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/skins/ObjectSkin.h"
#include "engine/drawing/SpriteRenderer.h"
#include "ui/world/GivingWay.h"
#include "ui/world/ReadableOnBoard.h"

using GivingWay::Overlap;

namespace {

/// Calls `visit` with each object on the open land in view and the cell it stands on. An object on several cells
/// counts once, by the cell it stands on. Only the cells whose coordinates the view's corners span are looked at, so
/// the cost follows the view rather than the camp.
template <class Visit>
void ForEachObjectOnOpenLand(const Rect& view, const Visit& visit) {
    // Without a camp nothing is visited, so the callers built on this walk need no check of their
    // own.
    const CampBase* camp = CampEngine::IsInited() ? CampEngine::GetCamp() : nullptr;
    if (!camp) return;
    Vec2Int least(std::numeric_limits<int>::max());
    Vec2Int most(std::numeric_limits<int>::min());
    // The cells are diamonds in the world, so the least column and the least row may come from
    // different corners, and all four are asked. The extreme starting values give way to the first
    // corner.
    for (const Vec2 corner : {view.min, view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)}) {
        const Vec2Int cell = CampEngine::WorldPositionToCellPosition(Vec3(corner, 0));
        // One cell more on each side, for a neighbour's area can reach into the view though no
        // corner falls in that cell: corners spanning columns 3 to 9 give 2 to 10.
        least = glm::min(least, cell - 1);
        most = glm::max(most, cell + 1);
    }
    // Row by row, as the camp keeps its cells: a walk over every cell of the camp would read each one from memory
    // in every frame, for the few hundred that a view spans.
    least = glm::max(least, Vec2Int(0));
    // A view wholly off the camp leaves `least` beyond `most`, and the loops do not run: on a camp
    // 40 columns wide, columns 45 to 50 become 45 to 39.
    most = glm::min(most, Vec2Int(camp->CampWidth(), camp->CampHeight()) - 1);
    const Vec2 diamond = CellDiamond();
    for (int y = least.y; y <= most.y; ++y) {
        for (int x = least.x; x <= most.x; ++x) {
            const CampCell* cell = camp->GetCell(x, y);
            if (!cell || cell->Isclosed()) continue;
            const Handle<CampObjectBase>& object = cell->Campobject();
            if (!object || object->Campcell() != cell) continue;
            const Rect area = AreaOfCell(cell->Pos(), diamond);
            // A block of rows and columns is a larger diamond in the world, whose tips stand out
            // past the view; this drops the cells there.
            if (area.Overlaps(view)) visit(*object, area);
        }
    }
}

}  // namespace

namespace ThingsOnTheBoard {

bool IsWithin(const SceneObject& widget, const SceneObject& object) {
    // The climb starts at the widget itself, so an object counts as within itself.
    for (const SceneObject* up = &widget; up; up = up->Parent().Get()) {
        if (up == &object) return true;
    }
    return false;
}

// Keeps bare pointers to the chain as it stands now: use it while those objects live, and build a
// new one after the widget moves to another parent.
Ancestry::Ancestry(const SceneObject& widget) {
    for (const SceneObject* up = &widget; up; up = up->Parent().Get()) _chain.push_back(up);
}

bool Ancestry::IsWithin(const SceneObject& object) const {
    return std::ranges::find(_chain, &object) != _chain.end();
}

std::vector<Rect> RestingBubbles() {
    std::vector<Rect> areas;
    if (!CampEngine::IsInited()) return areas;
    for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles()) {
        areas.push_back(ModuleFloatingObjectManager::GlassAt(Vec2(bubble->Object().Position())));
    }
    return areas;
}

std::vector<ShownMark> ShownMarks() {
    std::vector<ShownMark> marks;
    if (!CampEngine::IsInited()) return marks;
    for (const Handle<CampObjectBase>& thing : CampEngine::Mod_FloatingObjectMgr().MarkedThings()) {
        // A marked thing may be gone, off its cell or without a guide in sight; such a one has no
        // reach to give.
        if (thing && thing->Campcell() && thing->ShownGuidePosition()) {
            // The mark holds the object's bare address, so the list is for use at once, not for
            // keeping while things may be destroyed.
            marks.push_back({&thing->Object(), thing->ReachOfGuide(thing->IsArrowGuideShown())});
        }
    }
    return marks;
}

std::vector<Rect> OtherMarks(const std::vector<ShownMark>& marks, const Ancestry& widget) {
    std::vector<Rect> areas;
    for (const ShownMark& mark : marks) {
        if (!widget.IsWithin(*mark.thing)) areas.push_back(mark.reach);
    }
    return areas;
}

std::optional<Rect> ShowingAngel() {
    if (!CampEngine::IsInited()) return std::nullopt;
    const Handle<Module_missionAngel> angel = CampEngine::MissionAngel();
    if (!angel || !angel->IsActive()) return std::nullopt;
    return angel->Area();
}

std::vector<Rect> AskedFor(const SceneObject& widget, const Rect& view) {
    std::vector<Rect> asked = OtherMarks(ShownMarks(), Ancestry(widget));
    const Handle<CampObjectBase> own = widget.GetComponentInParents<CampObjectBase>();
    if (CampEngine::IsInited()) {
        const std::optional<Rect>& move = CampEngine::Mod_FloatingObjectMgr().LessonMove();
        // A move that covers the middle of the widget's own thing asks for that very thing, so the
        // widget need not thin for it. A widget that no thing carries has no such exception.
        if (move && !(own && move->Contains(Vec2(own->GetCenterPosition())))) asked.push_back(*move);
    }
    if (const std::optional<Rect> angel = ShowingAngel()) asked.push_back(*angel);
    std::erase_if(asked, [&](const Rect& area) { return !area.Overlaps(view); });
    return asked;
}

std::vector<Rect> PicturesAbout(const Rect& area, const Ancestry& widget) {
    // A thing whose picture rises into the area stands on land below it, and one beside it may be stepped onto.
    constexpr float Rise = 400;
    // Widens the area by its own width to each side and by `Rise` downwards: one from (0, 0) to
    // (100, 50) is searched from (-100, -400) to (200, 50). The pictures found may therefore lie
    // clear of `area`, and a caller that needs a real overlap must test for it.
    const Rect about{area.min - Vec2(area.Size().x, Rise), area.max + Vec2(area.Size().x, 0)};
    std::vector<Rect> pictures;
    ForEachObjectOnOpenLand(about, [&](const CampObjectBase& object, const Rect&) {
        if (widget.IsWithin(object.Object())) return;
        const Handle<SpriteRenderer> picture = object.NewSkin() ? object.NewSkin()->GetSpriteRenderer() : nullptr;
        // A thing without a skin, a renderer or bounds has no picture and adds nothing.
        if (const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt) pictures.push_back(*drawn);
    });
    return pictures;
}

std::optional<Selection> SelectedThing(const Rect& view) {
    const Handle<CampObjectBase> selected = CampEngine::IsInited() ? CampEngine::SelectedObject() : nullptr;
    if (!selected || !selected->Object().IsActive() || !selected->NewSkin() || !selected->Campcell()) {
        return std::nullopt;
    }
    const Handle<SpriteRenderer> picture = selected->NewSkin()->GetSpriteRenderer();
    const std::optional<Rect> drawn = picture ? picture->Bounds() : std::nullopt;
    // The picture decides and not the cell: a tall thing whose cell lies below the view still
    // counts while its top shows.
    if (!drawn || !drawn->Overlaps(view)) return std::nullopt;
    const Vec2Int at = selected->Campcell()->Pos();
    return Selection{*drawn, AreaOfCells(std::span(&at, 1)), selected};
}

std::optional<Rect> PictureOf(const Handle<CampObjectBase>& thing) {
    const Handle<SpriteRenderer> picture = thing && thing->NewSkin() ? thing->NewSkin()->GetSpriteRenderer() : nullptr;
    return picture ? picture->Bounds() : std::nullopt;
}

std::vector<Rect> LandUnder(const Rect& shown, const SceneObject& widget) {
    std::vector<Rect> under = PicturesAbout(shown, Ancestry(widget));
    std::ranges::copy(RestingBubbles(), std::back_inserter(under));
    // The pictures were gathered from a wider area and the bubbles from the whole board, so those
    // that `shown` does not touch go here.
    std::erase_if(under, [&](const Rect& picture) { return !Overlap(picture, shown); });
    return under;
}

}  // namespace ThingsOnTheBoard

std::vector<BoardWidget> ObjectsOnOpenLand(const Rect& view) {
    std::vector<BoardWidget> areas;
    // The middle of the cell serves as the place, and `isBubble` keeps its default of false, so
    // the widgets treat these as neighbours with a side to give way to.
    ForEachObjectOnOpenLand(view,
                            [&](const CampObjectBase&, const Rect& area) { areas.push_back({area, area.Centre()}); });
    return areas;
}
