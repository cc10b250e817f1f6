#include "board/engine/modules/ModuleCanvasEffectManager.h"

#include <algorithm>
#include <optional>

#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/lobby/HudBands.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/language/LocalizationText.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Time.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Widget.h"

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

/// How much of a banner shows while a bubble lies under it, and how long it takes to thin or come back, in seconds.
constexpr float ThinOverBubbles = 0.35f;
constexpr float ThinningSeconds = 0.2f;

/// The words of a banner's ribbon.
Handle<LocalizationText> RibbonWordsOf(const SceneObject& announcement) {
    const Handle<SceneObject> ribbon = announcement.FindDescendant("ribbon");
    return ribbon ? ribbon->GetComponentInChildren<LocalizationText>() : nullptr;
}

/// The part of a banner that is drawn smaller on an upright screen, and thins over bubbles.
Handle<SceneObject> FitOf(const SceneObject& banner) {
    return banner.FindDescendant("fit");
}

/// Where the icon and the ribbon of a banner stand on the screen: the rays behind them let the board show through.
std::vector<Rect> OnTheScreen(const SceneObject& fit) {
    std::vector<Rect> shown;
    for (const char* part : {"icon", "ribbon"}) {
        if (const Handle<SceneObject> found = fit.FindDescendant(part)) {
            shown.push_back(Rect::Around(Vec2(found->Position()), Widget::Of(*found).Size() * found->Scale()));
        }
    }
    return shown;
}

/// An upright screen leaves less room between the button columns than a ribbon needs: there its banner is drawn
/// smaller, so that not even its burst reaches over a button.
void FitBetweenTheButtonColumns(const SceneObject& announcement) {
    const Vec2 columns = HudBands::SideReaches();
    const float room = Canvas::ScreenSize().x - 2 * std::max(columns.x, columns.y);
    const float scale = std::clamp(room / (RibbonWidth * LargestSwell), 0.0f, 1.0f);
    for (const SceneObject* banner : announcement.Children()) {
        if (const Handle<SceneObject> fit = FitOf(*banner)) fit->SetLocalScale(scale);
    }
}

}  // namespace

void ModuleCanvasEffectManager::PlayCanvasEffect(eType type, Callback<> onComplete,
                                                 std::function<std::string()> words) {
    const auto announcement = std::ranges::find(Announcements, type, &Announcement::type);
    if (announcement == std::end(Announcements)) return onComplete();

    const Handle<Animator> animator = AnimatorOf(announcement->templateName);
    SetRibbonWords(announcement->templateName, std::move(words));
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

void ModuleCanvasEffectManager::SetRibbonWords(const std::string& templateName, std::function<std::string()> words) {
    const Handle<Animator>& animator = _animators[templateName];
    const Handle<LocalizationText> ribbon = animator ? RibbonWordsOf(animator->Object()) : nullptr;
    if (!ribbon) return;
    // The template's own words, kept from its first play, come back whenever a play brings none.
    const auto own = _ownRibbonWords.try_emplace(templateName, ribbon->StringID()).first->second;
    if (!words) return ribbon->SetStringID(own);
    ribbon->SetWords(std::move(words));
}

std::string ModuleCanvasEffectManager::RibbonWords(const std::string& templateName) const {
    const auto found = _animators.find(templateName);
    const Handle<LocalizationText> ribbon =
        found != _animators.end() && found->second ? RibbonWordsOf(found->second->Object()) : nullptr;
    return ribbon ? ribbon->Text() : std::string();
}

Routine ModuleCanvasEffectManager::HideWhenPlayed(Handle<Animator> animator, Callback<> onComplete) {
    co_await NextFrame();
    // Of two that wait for the same animator, the second finds it hidden and rewound.
    while (animator->Object().IsActiveSelf() && animator->NormalizedTime() < 1) {
        GiveWayToBubbles(animator->Object());
        co_await NextFrame();
    }
    animator->Object().SetActive(false);
    // The next time it plays, it comes in whole.
    for (const SceneObject* banner : animator->Object().Children()) {
        const Handle<SceneObject> fit = FitOf(*banner);
        if (const Handle<FadeGroup> fade = fit ? fit->GetComponent<FadeGroup>() : nullptr) fade->SetAlpha(1);
    }
    onComplete();
}

void ModuleCanvasEffectManager::GiveWayToBubbles(const SceneObject& announcement) {
    // "Healed!" plays as the island's things leave it in bubbles, which fly up across the banner's band: the player
    // watches them go, and the banner over them would hide what was got.
    const float step = Time::Delta() / ThinningSeconds;
    for (const SceneObject* banner : announcement.Children()) {
        const Handle<SceneObject> fit = banner->IsActiveSelf() ? FitOf(*banner) : nullptr;
        const Handle<FadeGroup> fade = fit ? fit->GetComponent<FadeGroup>() : nullptr;
        if (!fade) continue;
        const float wanted = BubblesUnder(OnTheScreen(*fit)) > 0 ? ThinOverBubbles : 1.0f;
        fade->SetAlpha(fade->Alpha() < wanted ? std::min(wanted, fade->Alpha() + step)
                                              : std::max(wanted, fade->Alpha() - step));
    }
}

std::vector<ModuleCanvasEffectManager::ShownBanner> ModuleCanvasEffectManager::ShownBanners() const {
    std::vector<ShownBanner> shown;
    for (const auto& [name, animator] : _animators) {
        if (!animator || !animator->Object().IsActiveSelf()) continue;
        for (const SceneObject* banner : animator->Object().Children()) {
            const Handle<SceneObject> fit = banner->IsActiveSelf() ? FitOf(*banner) : nullptr;
            if (!fit) continue;
            const Handle<FadeGroup> fade = fit->GetComponent<FadeGroup>();
            shown.push_back({OnTheScreen(*fit), fade ? fade->Alpha() : 1.0f});
        }
    }
    return shown;
}

int ModuleCanvasEffectManager::BubblesUnder(const std::vector<Rect>& banner) {
    if (!CampEngine::IsInited()) return 0;
    const Affine toScreen = CampEngine::WorldCamera().WorldToScreenMapping();
    return static_cast<int>(std::ranges::count_if(
        CampEngine::Mod_FloatingObjectMgr().FloatingObjs(), [&](const Handle<FloatingObj>& bubble) {
            const std::optional<Rect> glass = bubble && bubble->IsBubble() ? bubble->PictureBounds() : std::nullopt;
            const auto isUnder = [&](const Rect& part) { return glass && toScreen.Bounds(*glass).Overlaps(part); };
            return std::ranges::any_of(banner, isUnder);
        }));
}
