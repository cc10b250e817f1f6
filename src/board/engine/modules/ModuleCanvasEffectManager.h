#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Geometry.h"
#include "core/board/CampEngineModule.h"

class Animator;

/// Plays the announcements that fill the screen. Each is a template with an animator on its root, made on first use.
class ModuleCanvasEffectManager final : public CampEngineModule {
public:
    enum class eType {
        MISSION_MADEIT,
        MISSION_HEALED,
        CREATURE_ASLEEP,
        LUMORA_CREATED,
        TIER2NEST_CREATED,
        MAKE_DIORAMA,
        EASTEREVENT_CLEARED,
    };

    void Construct() override {}
    void Init() override { _bInited = true; }
    void Release() override { _bInited = false; }
    void Destroy() override {}

    /// Plays the announcement of `type`; `words`, when given, make the words of its ribbon in place of its own, in
    /// whichever language shows.
    void PlayCanvasEffect(eType type, Callback<> onComplete = {}, std::function<std::string()> words = {});
    /// What the ribbon of the announcement made from `templateName` reads, as it last played; empty when it has not.
    std::string RibbonWords(const std::string& templateName) const;

    /// Where the icons and ribbons of the banners that play now stand on the screen, each with how much of it shows
    /// beside the rest of its animation: over a bubble it thins.
    struct ShownBanner {
        std::vector<Rect> onTheScreen;
        float thinnedTo = 1;
    };
    std::vector<ShownBanner> ShownBanners() const;
    /// How many bubbles lie under the parts of a banner that plays now, on the screen.
    static int BubblesUnder(const std::vector<Rect>& banner);

private:
    Handle<Animator> AnimatorOf(const std::string& templateName);
    /// Writes `words` on the announcement's ribbon, or its own words back when there are none.
    void SetRibbonWords(const std::string& templateName, std::function<std::string()> words);
    Routine HideWhenPlayed(Handle<Animator> animator, Callback<> onComplete);
    /// Thins each banner of `announcement` while a bubble lies under it, and brings it back once none does.
    static void GiveWayToBubbles(const SceneObject& announcement);

    std::map<std::string, Handle<Animator>> _animators;
    /// The string id that each template's ribbon was made with.
    std::map<std::string, int> _ownRibbonWords;
};
