#include "core/Global.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Button.h"

/// Gives every click the tap sound, or the `E_SFX` that its button names as `sound`; "none" is silent. An effect
/// sounds once a frame, so a listener that plays the same one does not double it.
class ClickSounds : public Component {
    void Awake() override { WidgetSystem::Current().OnAnyClick.Add(this, &ClickSounds::Play); }

    void Play(Control& control) {
        const auto* button = dynamic_cast<const Button*>(&control);
        const bool hasOwnSound = button && !button->Sound().empty();
        const auto sound = hasOwnSound ? TryParseEnum<E_SFX>(button->Sound()) : E_SFX::tovo_sfx_common_tap_button;
        if (sound) Global::SoundMgr().Sfx().Play(*sound);
    }
};

REGISTER_COMPONENT(ClickSounds);
