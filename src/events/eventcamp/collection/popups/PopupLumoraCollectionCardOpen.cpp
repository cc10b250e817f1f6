/*
 * Plays the opening of a card pack as three states moved on by taps on one area. Show resets the
 * popup, Open then hands it the results and the pack's picture, and the first tap starts the
 * Reveal routine. A tap during the reveal stops that routine and jumps to its end. Both ways meet
 * in Finish, which allows the closing tap.
 */
#include "events/eventcamp/collection/popups/PopupLumoraCollectionCardOpen.h"

#include <algorithm>

#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/popups/CardElement.h"
#include "net/content/AddressableManager.h"

REGISTER_COMPONENT(PopupLumoraCollectionCardOpen);

void PopupLumoraCollectionCardOpen::Bind() {
    _cardSlots = Require("cards")->GetComponentsInChildren<CardElement>(Search::All);
    _imgCardPack = Require<Image>("pack");
    _goCardEarned = Require("cardEarned");
    _txtTotalCardEarned = Require<Label>("cardEarned/label");
    _btnTapArea = Require<Button>("tapArea");
    _txtTapOpen = Require("tapOpen");
    _txtTapContinue = Require("tapContinue");
}

void PopupLumoraCollectionCardOpen::Show() {
    AbstractPopup::Show();
    // Drops the cards of an earlier pack, so Open must come after Show. In the other order the new
    // results would be lost, and the first tap would finish with no card shown.
    _results.clear();
    _state = EState::WaitingToOpen;
    _imgCardPack->Object().SetActive(true);
    // The popup can be shown again, and a handler left from last time would run OnTap twice per
    // tap: the first call would start the reveal and the second would skip it at once.
    _btnTapArea->OnClick.Clear();
    _btnTapArea->OnClick.Add(this, &PopupLumoraCollectionCardOpen::OnTap);
    _txtTapOpen->SetActive(true);
    _txtTapContinue->SetActive(false);
    _goCardEarned->SetActive(false);
    for (const auto& slot : _cardSlots) slot->Object().SetActive(false);
}

void PopupLumoraCollectionCardOpen::Open(std::vector<CardOpenResult> results, int packTier) {
    _results = std::move(results);
    _packTier = packTier;
    // The results are already stored, so leaving early here or below costs only the picture: the
    // pack keeps its present sprite and can still be opened.
    if (!CampEngine::IsConstructed()) return;
    const std::string* key = CampEngine::Mod_LumoraCollection().GetPackImageAsset(packTier);
    if (!key || key->empty()) return;
    if (const auto picture = Global::AddressableManager().LoadAsset<Sprite>(*key, false)) {
        _imgCardPack->SetSprite(*picture);
    }
}

// Bounds each loop over the slots. With 7 results and 6 slots, 6 cards are shown, while Finish
// still reports 7 earned.
int PopupLumoraCollectionCardOpen::RevealCount() const {
    return static_cast<int>(std::min(_results.size(), _cardSlots.size()));
}

void PopupLumoraCollectionCardOpen::OnTap() {
    switch (_state) {
        case EState::WaitingToOpen:
            _state = EState::Revealing;
            _reveal = StartRoutine(Reveal());
            break;
        case EState::Revealing:
            // The routine has to stop first, or it would go on flipping cards that SkipToEnd has
            // already turned over.
            StopAllRoutines();
            SkipToEnd();
            break;
        case EState::WaitingToClose: Hide(); break;
    }
}

Routine PopupLumoraCollectionCardOpen::Reveal() {
    _imgCardPack->Object().SetActive(false);
    _txtTapOpen->SetActive(false);
    const int count = RevealCount();
    // Also keeps front() below from being called on an empty slot list.
    if (count == 0) {
        Finish();
        co_return;
    }
    for (int i = 0; i < count; ++i) {
        _cardSlots[i]->Object().SetActive(true);
        _cardSlots[i]->SetupOpenResultFaceDown(_results[i]);
    }
    // The row takes its shape now, so that no card jumps into place once the flips have begun.
    if (const Handle<SceneObject> row = _cardSlots.front()->Object().Parent()) Widget::Of(*row).RebuildLayout();
    // The flips overlap the waits: with a delay of 0.3 s and a duration of 0.25 s, three cards
    // start at 0, 0.3 and 0.6 s, and Finish runs at 1.15 s.
    for (int i = 0; i < count; ++i) {
        _cardSlots[i]->FlipReveal(_results[i], _cardScaleDuration);
        co_await Seconds(_cardRevealDelay);
    }
    co_await Seconds(_cardScaleDuration);
    Finish();
}

// Repeats each visible step of Reveal instead of relying on how far it came: a card may be still
// face down, in mid-flip or already open.
void PopupLumoraCollectionCardOpen::SkipToEnd() {
    _imgCardPack->Object().SetActive(false);
    _txtTapOpen->SetActive(false);
    for (int i = 0; i < RevealCount(); ++i) {
        CardElement& slot = *_cardSlots[i];
        slot.Object().SetActive(true);
        slot.StopAnimations();
        slot.SetupOpenResult(_results[i]);
        slot.Object().SetLocalScale(1);
    }
    Finish();
}

void PopupLumoraCollectionCardOpen::Finish() {
    if (!_results.empty()) {
        _goCardEarned->SetActive(true);
        _txtTotalCardEarned->SetText(
            Text::Format(Utils::GetLocalString(CardEarnedStringKey), static_cast<int>(_results.size())));
    }
    _state = EState::WaitingToClose;
    _txtTapContinue->SetActive(true);
}

void PopupLumoraCollectionCardOpen::Hide() {
    // A reveal still waiting would otherwise resume after the popup is hidden and run Finish on
    // it.
    StopAllRoutines();
    AbstractPopup::Hide();
}
