#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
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

    void PlayCanvasEffect(eType type, Callback<> onComplete = {});

private:
    Handle<Animator> AnimatorOf(const std::string& templateName);
    Routine HideWhenPlayed(Handle<Animator> animator, Callback<> onComplete);

    std::map<std::string, Handle<Animator>> _animators;
};
