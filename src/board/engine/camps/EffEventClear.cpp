/*
 * Dresses and plays the event-cleared banner: Configure reads the picture type, Bind finds the
 * parts, and ShowEventClear relies on both when it sets the picture, starts the animation and
 * writes the title.
 */
#include "board/engine/camps/EffEventClear.h"

#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "core/Global.h"
#include "core/language/LocalizationText.h"
#include "data/specs/SpecManager.h"
#include "data/specs/events/EventSettingSpec.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(EffEventClear);

void EffEventClear::Configure(const Properties& properties) {
    properties.Read("eventPrefType", _eventPrefType);
}

void EffEventClear::Bind() {
    _anim = Require<Animator>("anim");
    _textEventTitle = Require<LocalizationText>("textEventTitle");
    _eventPrefPanel = Require("eventPrefPanel");
}

void EffEventClear::ShowEventClear() {
    CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, _eventPrefType);
    _anim->Play("FinalCreatureReward");
    // Without an event setting the title keeps its earlier text, though the picture and the
    // animation have already been set going.
    if (const auto setting = Global::SpecMgr().GetEventSetting()) {
        _textEventTitle->SetStringID(setting->EventNameStringID());
    }
}
