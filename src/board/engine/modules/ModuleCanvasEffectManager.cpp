#include "board/engine/modules/ModuleCanvasEffectManager.h"

#include <algorithm>

#include "board/engine/CampModuleRegistry.h"
#include "board/engine/lobby/HudBands.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"

REGISTER_CAMP_MODULE(ModuleCanvasEffectManager, CanvasEffectManager);

namespace {

using Type = ModuleCanvasEffectManager::eType;

struct Announcement {
    Type type;
    const char* templateName;
    const char* trigger;
};

constexpr Announcement Announcements[] = {
    {Type::MISSION_MADEIT, "MissionResultText", "play_madeit"},
    {Type::MISSION_HEALED, "MissionResultText", "play_healed"},
    {Type::CREATURE_ASLEEP, "CreatureStatusText", "play"},
    {Type::LUMORA_CREATED, "LumoraCreated", "play"},
    {Type::TIER2NEST_CREATED, "CreatureTier2Created", "play"},
    {Type::MAKE_DIORAMA, "DioramaCreated", "play"},
    {Type::EASTEREVENT_CLEARED, "EasterEventCleared", "play"},
};

/// The ribbon's width, in units of the interface, and the most it swells in its burst over its resting size.
constexpr float RibbonWidth = 640;
constexpr float LargestSwell = 1.15f;

/// An upright screen leaves less room between the button columns than a ribbon needs: there its banner is drawn
/// smaller, so that not even its burst reaches over a button.
void FitBetweenTheButtonColumns(const SceneObject& announcement) {
    const Vec2 columns = HudBands::SideReaches();
    const float room = Canvas::ScreenSize().x - 2 * std::max(columns.x, columns.y);
    const float scale = std::clamp(room / (RibbonWidth * LargestSwell), 0.0f, 1.0f);
    for (const SceneObject* banner : announcement.Children()) {
        if (const Handle<SceneObject> fit = banner->FindDescendant("fit")) fit->SetLocalScale(scale);
    }
}

}  // namespace

void ModuleCanvasEffectManager::PlayCanvasEffect(eType type, Callback<> onComplete) {
    const auto announcement = std::ranges::find(Announcements, type, &Announcement::type);
    if (announcement == std::end(Announcements)) return onComplete();

    const Handle<Animator> animator = AnimatorOf(announcement->templateName);
    FitBetweenTheButtonColumns(animator->Object());
    animator->Object().SetActive(true);
    animator->SetTrigger(announcement->trigger);
    StartRoutine(HideWhenPlayed(animator, std::move(onComplete)));
}

Handle<Animator> ModuleCanvasEffectManager::AnimatorOf(const std::string& templateName) {
    Handle<Animator>& animator = _animators[templateName];
    if (!animator) animator = Template::Get(templateName).Instantiate<Animator>(Object());
    return animator;
}

Routine ModuleCanvasEffectManager::HideWhenPlayed(Handle<Animator> animator, Callback<> onComplete) {
    co_await NextFrame();
    // Of two that wait for the same animator, the second finds it hidden and rewound.
    co_await Until([animator] { return !animator->Object().IsActiveSelf() || animator->NormalizedTime() >= 1; });
    animator->Object().SetActive(false);
    onComplete();
}
