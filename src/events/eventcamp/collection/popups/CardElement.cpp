/*
 * Shows a single card in one of three ways: blank for an id below 1, in the album view, or as a
 * pack result that starts face down and turns over. Each entry point looks the card up in the
 * preset, picks its plain or special look, then sets the face, stars, name, count and "new" mark.
 * The same element is reused for different cards, so each path that changes the look also sets the
 * parts it does not want. The look last applied is remembered in `currentCardTypeIndex`.
 */
#include "events/eventcamp/collection/popups/CardElement.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "core/utils/DisplayTexts.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/content/AddressableManager.h"

REGISTER_COMPONENT(CardElement);

namespace {

std::vector<Handle<SceneObject>> ChildrenOf(const Handle<SceneObject>& parent) {
    std::vector<Handle<SceneObject>> children;
    for (SceneObject* child : parent->Children()) children.emplace_back(*child);
    return children;
}

// Scans the preset from the start and gives null for an unknown id, which the callers have to
// handle.
std::shared_ptr<const LumoraCollectionCardSpec> FindCardSpec(int cardID) {
    for (const auto& card : LumoraCollectionPreset::CardSpecs()) {
        if (card->CardID == cardID) return card;
    }
    return nullptr;
}

}  // namespace

void CardElement::Bind() {
    _backBoards = ChildrenOf(Require("backBoards"));
    _frames = ChildrenOf(Require("frames"));
    _nameTagBackgrounds = ChildrenOf(Require("nameTags"));
    _nameTagTexts = Object().GetComponentsInChildren<Label>(Search::All);
    // The search returns labels at any depth, so the ones not named "name" are dropped and
    // ShowName writes to the name labels alone.
    std::erase_if(_nameTagTexts, [](const Handle<Label>& label) { return label->Object().Name() != "name"; });
    _starIndicators = ChildrenOf(Require("stars"));
    _countObject = Require("count");
    _countText = Require<Label>("count/label");
    _newIndicatorObject = Require("new");
    _activatedContent = Require("face");
    _cardImage = Require<Image>("face/picture");
    // No look counts as applied yet, so the first call with 0 or 1 gets past the early return in
    // ApplyCardType.
    currentCardTypeIndex = -1;
}

// Turns on the child at `index` in each of the three look lists and turns off its siblings. An
// index of -1 matches no child, so it hides them all.
void CardElement::ApplyCardType(int index) {
    if (index == currentCardTypeIndex) return;
    currentCardTypeIndex = index;
    for (const auto* looks : {&_backBoards, &_frames, &_nameTagBackgrounds}) {
        for (size_t i = 0; i < looks->size(); ++i) (*looks)[i]->SetActive(static_cast<int>(i) == index);
    }
}

// Lights the first `count` marks: with five marks and a count of 3, marks 0 to 2 are on and 3 and
// 4 are off.
void CardElement::ShowStars(int count) {
    for (size_t i = 0; i < _starIndicators.size(); ++i) _starIndicators[i]->SetActive(static_cast<int>(i) < count);
}

void CardElement::ShowName(const std::string& name) {
    for (const auto& text : _nameTagTexts) text->SetText(name);
}

void CardElement::ApplyCard(const LumoraCollectionCardSpec& card, int stars, bool showName) {
    _activatedContent->SetActive(true);
    if (!card.ImageAsset.empty()) {
        // A picture that is not there yet leaves the card's own placeholder.
        if (const auto picture = Global::AddressableManager().LoadAsset<Sprite>(card.ImageAsset, false)) {
            _cardImage->SetSprite(*picture);
        }
    }
    ShowStars(stars);
    ShowName(showName ? Utils::GetLocalString(card.CardNameStringKey) : std::string());
}

void CardElement::SetupCollectionView(int cardID, bool isCollected, Callback<> /*onClick*/, int duplicateCount,
                                      bool isNew) {
    if (cardID < 1) {
        _newIndicatorObject->SetActive(false);
        _countObject->SetActive(false);
        ApplyCardType(-1);
        _activatedContent->SetActive(false);
        return;
    }
    const auto card = FindCardSpec(cardID);
    // An unknown id leaves the element as it was.
    if (!card) return;
    ApplyCardType(card->IsSpecialCard ? 1 : 0);
    // A card not yet owned keeps its plain or special back, but shows no picture, stars, name or
    // marks.
    if (!isCollected) {
        _newIndicatorObject->SetActive(false);
        _countObject->SetActive(false);
        _activatedContent->SetActive(false);
        ShowStars(0);
        ShowName({});
        return;
    }
    ApplyCard(*card, card->Rarity, true);
    _newIndicatorObject->SetActive(isNew);
    // The count is of duplicates, not of copies: 0 hides the label and 2 reads "x2".
    _countObject->SetActive(duplicateCount > 0);
    if (duplicateCount > 0) _countText->SetText(fmt::format("x{}", duplicateCount));
}

void CardElement::SetupOpenResultFaceDown(const CardOpenResult& result) {
    const auto card = FindCardSpec(result.CardID);
    ApplyCardType(card && card->IsSpecialCard ? 1 : 0);
    _activatedContent->SetActive(false);
    _newIndicatorObject->SetActive(false);
    _countObject->SetActive(false);
    ShowStars(0);
    // A flip that was cut short can leave the card narrowed, so the scale is set back to full.
    Object().SetLocalScale(1);
}

void CardElement::StopAnimations() {
    Tweens::Kill(Object());
}

// Turns the card in two halves: it narrows to nothing, the face is filled in while the card has no
// width, then it widens again. A duration of 0.4 gives 0.2 to each half. Tweens already running on
// the object are stopped first so that they don't compete for its scale.
void CardElement::FlipReveal(const CardOpenResult& result, float duration) {
    StopAnimations();
    const float half = duration / 2;
    Tweens::ScaleX(Object(), 0, half).Ease(Ease::InSine).OnComplete({this, [this, result, half] {
                                                                         SetupOpenResult(result);
                                                                         Tweens::ScaleX(Object(), 1, half)
                                                                             .Ease(Ease::OutSine);
                                                                     }});
}

void CardElement::SetupOpenResult(const CardOpenResult& result, Callback<> /*onClick*/) {
    const auto card = FindCardSpec(result.CardID);
    if (!card) return;
    ApplyCardType(card->IsSpecialCard ? 1 : 0);
    ApplyCard(*card, card->Rarity, true);
    _newIndicatorObject->SetActive(result.IsNew);
    // The two marks exclude each other: a first copy shows "new", a repeat shows its stars, such
    // as "+3★" for a `StarAwarded` of 3.
    _countObject->SetActive(!result.IsNew);
    if (!result.IsNew) _countText->SetText(fmt::format("+{}★", result.StarAwarded));
}
