/*
 * Drives the collection's side button: the remaining time is rewritten on every Update, and the
 * badge is recounted when the button is enabled, given an action, or told of a collection event.
 * The counts come from the module on each Refresh; only the last badge state is cached, so that
 * listeners of `OnRedDotChanged` hear of changes alone. Event listening follows enable and
 * disable, with `_listening` keeping the two in step.
 */
#include "events/eventcamp/collection/popups/CollectionButton.h"

#include <string>

#include "board/engine/CampEngine.h"
#include "core/events/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"

REGISTER_COMPONENT(CollectionButton);

namespace {

constexpr SimpleEventType CollectionEvents[] = {SimpleEventType::LUMORA_COLLECTION_CARD_ACQUIRED,
                                                SimpleEventType::LUMORA_COLLECTION_SET_COMPLETED,
                                                SimpleEventType::LUMORA_COLLECTION_SEASON_RESET};

// Null while the engine is not constructed, so the module is fetched anew for each use and not
// stored.
ModuleLumoraCollection* Module() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_LumoraCollection() : nullptr;
}

bool IsActiveSeason(const ModuleLumoraCollection* module) {
    return module && module->IsSeasonActive();
}

}  // namespace

void CollectionButton::Bind() {
    _button = Require<Button>("btnSelf");
    _remainEventTimeText = Require<Label>("time/time");
    _alertRedDotObject = Require("redDot");
    _alertRedDotText = Require<Label>("redDot/count");
    _isClickBound = false;
}

void CollectionButton::SetButtonMode(Callback<> buttonClickAction) {
    _button->SetInteractable(true);
    // One listener for the life of the button, and the latest action: a tap opens the album once.
    if (!std::exchange(_isClickBound, true)) _button->OnClick.Add(this, &CollectionButton::OnButtonClick);
    ButtonClickAction = std::move(buttonClickAction);
    Refresh();
}

void CollectionButton::OnButtonClick() {
    ButtonClickAction();
}

void CollectionButton::Refresh() {
    const ModuleLumoraCollection* module = Module();
    const bool active = IsActiveSeason(module);
    _remainEventTimeText->SetText(active ? module->GetRemainingTimeString() : std::string());
    int count = 0;
    if (active) {
        // One number sums three sources: 3 new cards, 2 affordable boxes and a claimable album
        // reward give 6. Without an active season it stays 0 and the dot is hidden.
        count = module->GetNewCardCount() + module->GetPurchasableStarStoreCount() +
                (module->CanClaimFinalReward() ? 1 : 0);
    }
    _alertRedDotObject->SetActive(count > 0);
    _alertRedDotText->SetText(std::to_string(count));
    // The reported dot also needs the button itself to be active, so a hidden button reports none
    // even when its count is above 0.
    const bool hasDot = count >= 1 && Object().IsActive();
    if (hasDot != _cachedHasRedDot || count != _cachedRedDotCount) {
        _cachedHasRedDot = hasDot;
        _cachedRedDotCount = count;
        OnRedDotChanged.Emit();
    }
}

void CollectionButton::Update() {
    const ModuleLumoraCollection* module = Module();
    _remainEventTimeText->SetText(IsActiveSeason(module) ? module->GetRemainingTimeString() : std::string());
}

void CollectionButton::OnEnable() {
    // Removing first keeps a repeated enable from registering Refresh twice for the same event.
    StopListening();
    for (const SimpleEventType type : CollectionEvents) {
        EventManager::AddSimpleEventListner(type, this, &CollectionButton::Refresh);
    }
    _listening = true;
    Refresh();
    // Refresh emits only on a change; this one goes out regardless, so listeners learn that the
    // button is back even with the same count.
    OnRedDotChanged.Emit();
}

void CollectionButton::OnDisable() {
    StopListening();
}

void CollectionButton::StopListening() {
    // The flag is cleared as it is read, so a second call does nothing.
    if (!std::exchange(_listening, false)) return;
    for (const SimpleEventType type : CollectionEvents) {
        EventManager::RemoveSimpleEventListener(type, this, &CollectionButton::Refresh);
    }
}

// False without an engine: the button reports a shortfall only when a module is there to say so.
bool CollectionButton::IsCreaturePowerInsufficient() const {
    const ModuleLumoraCollection* module = Module();
    return module && !module->CanParticipate();
}
