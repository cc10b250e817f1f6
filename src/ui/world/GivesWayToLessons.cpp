#include "ui/world/GivesWayToLessons.h"

#include "board/engine/lessons/BoardTutorial.h"
#include "core/ServiceSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/FadeGroup.h"

REGISTER_COMPONENT(GivesWayToLessons);

namespace {

/// Enough to see that the widget is there, not enough to hide an object behind it.
constexpr float GivingWayAlpha = 0.25f;

}  // namespace

void GivesWayToLessons::Update() {
    const BoardTutorial* const lessons = ServiceSlot<BoardTutorial>::Get();
    _isGivingWay = lessons && lessons->IsLessonPointing();
}

void GivesWayToLessons::Restyle(WidgetStyle& style) const {
    if (!_isGivingWay) return;
    WidgetStyle fade;
    fade.opacity = GivingWayAlpha;
    fade.blocksHits = false;
    FadeGroup::Fade(style, fade);
}
