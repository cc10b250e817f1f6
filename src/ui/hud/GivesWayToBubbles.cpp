#include "ui/hud/GivesWayToBubbles.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/cells/CampCell.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/ServiceSlot.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(GivesWayToBubbles);

namespace {

/// How much of the part shows while it gives way: enough to read, not enough to hide the bubble.
constexpr float GivingWayAlpha = 0.3f;
/// Points of a bubble's glass, from its place in the world: its middle and halfway to its rim on each side.
constexpr Vec2 GlassPoints[] = {{0, 10}, {45, 10}, {-45, 10}, {0, 55}, {0, -35}};
/// Points of a lesson's arrow or hand over an object, from the mark's place in the world: its middle and its sides.
constexpr Vec2 MarkPoints[] = {{0, 0}, {35, 0}, {-35, 0}, {0, 45}, {0, -45}};
/// Points of a creature, from where it stands: its feet, its sides, its head, and the gauge over it while it works.
constexpr Vec2 CreaturePoints[] = {{0, 10}, {40, 50}, {-40, 50}, {0, 100}, {0, 150}};
/// Far more than the rounding of two mappings, in screen pixels.
constexpr float NearPixels = 1;

/// A creature at work on an object, its gauge filling over it.
bool IsAtWork(const RoruzeBase& creature) {
    const RoruzeBase::STATE state = creature.CurrentStateID();
    return state == RoruzeBase::STATE::HARVEST_ING || state == RoruzeBase::STATE::A_HARVEST_ING;
}

/// Where the lessons' arrows and hands over the board's objects stand this frame.
std::vector<Vec2> LessonMarks() {
    std::vector<Vec2> marks;
    const CampBase* camp = CampEngine::GetCamp();
    // Every thing whose mark shows is among those that bubbles keep off, until the mark has gone: with none of them,
    // no cell need be looked at.
    if (!camp || CampEngine::Mod_FloatingObjectMgr().MarkedThings().empty()) return marks;
    // Straight over the cells, as this runs in every frame: a thing on several cells is listed once for each, which
    // changes nothing, since all that counts is whether any mark lies under a part.
    for (const CampCell* cell : camp->Cells()) {
        const Handle<CampObjectBase>& object = cell->Campobject();
        if (!object) continue;
        if (const std::optional<Vec3> at = object->ShownGuidePosition()) marks.emplace_back(*at);
    }
    return marks;
}

/// Where on the screen the points of everything that a part may stand over lie this frame: each glass point of the
/// bubbles at rest, each point of the creatures at work and of the lessons' marks. They are the same for every part,
/// so they are found and mapped through the board's camera once a frame, in the first part's update.
class PointsUnderTheHud final : public WorldSystem {
public:
    const std::vector<Vec2>& OnScreen() {
        if (_frame == Time::Frame()) return _points;
        _frame = Time::Frame();
        _points.clear();
        if (!CampEngine::IsInited()) return _points;
        const auto add = [this](Vec2 place, std::span<const Vec2> offsets) {
            for (const Vec2 offset : offsets) _points.push_back(place + offset);
        };
        for (const Handle<FloatingObj>& bubble : CampEngine::Mod_FloatingObjectMgr().GetRestingBubbles()) {
            add(Vec2(bubble->Object().Position()), GlassPoints);
        }
        for (const Handle<RoruzeBase>& creature : CampEngine::Mod_CreatureMgr().TryGetAllCreatureList()) {
            if (creature && IsAtWork(*creature)) add(Vec2(creature->Object().Position()), CreaturePoints);
        }
        for (const Vec2 mark : LessonMarks()) add(mark, MarkPoints);
        if (_points.empty()) return _points;
        const Affine toScreen = CampEngine::WorldCamera().WorldToScreenMapping();
        for (Vec2& point : _points) point = toScreen.Apply(point);
        return _points;
    }

private:
    std::int64_t _frame = -1;
    std::vector<Vec2> _points;
};

}  // namespace

void GivesWayToBubbles::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("whileLessonsPoint", _whileLessonsPoint);
    properties.Read("keepsTouch", _keepsTouch);
    properties.Read("standsFirm", _standsFirm);
}

void GivesWayToBubbles::Update() {
    _isGivingWay = false;
    if (_standsFirm) return;
    if (_whileLessonsPoint) {
        const BoardTutorial* const lessons = ServiceSlot<BoardTutorial>::Get();
        if ((_isGivingWay = lessons && lessons->IsLessonPointing())) return;
    }
    // Most frames have nothing that a part could stand over, and then the mappings are not worked out.
    const std::vector<Vec2>& points = World::Current().System<PointsUnderTheHud>().OnScreen();
    if (points.empty()) return;
    const Handle<Widget> widget = Optional<Widget>();
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    if (!widget || !canvas) return;
    const std::optional<Affine> canvasToScreen = canvas->ToScreenMapping();
    if (!canvasToScreen) return;
    const Affine fromScreen = canvasToScreen->Inverse();
    const Rect area = widget->WorldRect();
    // A point a pixel or more outside the part's place on the screen is outside it whatever the rounding; the rest
    // are mapped back onto the part's canvas.
    const Rect onScreen = canvasToScreen->Bounds(area);
    const Rect near{onScreen.min - Vec2(NearPixels), onScreen.max + Vec2(NearPixels)};
    _isGivingWay = std::ranges::any_of(
        points, [&](Vec2 point) { return near.Contains(point) && area.Contains(fromScreen.Apply(point)); });
}

void GivesWayToBubbles::Restyle(WidgetStyle& style) const {
    if (_standsFirm) {
        const Handle<SceneObject> parent = Object().Parent();
        const Handle<GivesWayToBubbles> around = parent ? parent->GetComponentInParents<GivesWayToBubbles>() : nullptr;
        if (around && around->IsGivingWay()) style.opacity = around->_opacityBeforeGivingWay;
        return;
    }
    _opacityBeforeGivingWay = style.opacity;
    if (!_isGivingWay) return;
    WidgetStyle fade;
    fade.opacity = GivingWayAlpha;
    fade.blocksHits = _keepsTouch;
    FadeGroup::Fade(style, fade);
}
