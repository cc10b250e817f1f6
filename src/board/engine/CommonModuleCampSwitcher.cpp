/*
 * Dresses the curtain for the two camps of a change, shows it, plays its animation once and hides
 * it again. `PlaySwithcer` does the dressing and starts `PlayOnce`, which waits for the animator
 * and then calls back. The engine must have changed camp before the call, because the destination
 * is read from `CampEngine`.
 */
#include "board/engine/CommonModuleCampSwitcher.h"

#include "board/engine/CampEngine.h"
#include "board/objects/skins/ModuleBindedAssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(CommonModuleCampSwitcher);

namespace {

bool IsBetween(eCampType from, eCampType to, eCampType one, eCampType other) {
    return (from == one && to == other) || (from == other && to == one);
}

}  // namespace

void CommonModuleCampSwitcher::Bind() {
    _animatorCampSwitcher = Require<Animator>("animator");
    _eventPrefPanel = Require("eventPanel");
    _creatureCamp = Require("creatureCamp");
}

void CommonModuleCampSwitcher::PlaySwithcer(eCampType prevCampType, Callback<> onComplete) {
    const eCampType current = CampEngine::CurrentCampType();
    // The direction does not matter, so MAIN to EVENT and EVENT to MAIN look the same. A pair that
    // matches neither branch, such as EVENT to SUB_CREATURE, keeps the dressing of the time
    // before.
    if (IsBetween(prevCampType, current, eCampType::MAIN, eCampType::EVENT)) {
        _creatureCamp->SetActive(false);
        CampEngine::Mod_BindedAssetMgr().SetEventPref(_eventPrefItem, _eventPrefPanel, _eventPrefType);
    } else if (IsBetween(prevCampType, current, eCampType::MAIN, eCampType::SUB_CREATURE)) {
        _creatureCamp->SetActive(true);
    }
    Object().SetActive(true);
    // Not a routine of the component's own, which would end when the curtain hides itself.
    ::StartRoutine(this, PlayOnce(std::move(onComplete)));
}

Routine CommonModuleCampSwitcher::PlayOnce(Callback<> onComplete) {
    _animatorCampSwitcher->Object().SetActive(true);
    _animatorCampSwitcher->SetTrigger("play");
    // The animator takes up the trigger in its own update. Without this frame the wait below could
    // read the progress of the state before, and end at once if that had run out.
    co_await NextFrame();
    // A normalized time of 1 is one full pass of the state.
    co_await Until([this] { return _animatorCampSwitcher->NormalizedTime() >= 1; });
    _animatorCampSwitcher->Object().SetActive(false);
    Object().SetActive(false);
    // Called last, so the callback finds the curtain hidden already.
    if (onComplete) onComplete();
}
