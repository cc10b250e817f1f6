#pragma once

#include <vector>

#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class CardElement;
class Image;
class Label;

/// A card pack that the player taps open: its cards turn over one by one, a tap shows them all at once, and the last
/// tap closes it.
class PopupLumoraCollectionCardOpen : public AbstractPopup {
public:
    using CardOpenResult = ModuleLumoraCollection::CardOpenResult;
    enum class EState { WaitingToOpen, Revealing, WaitingToClose };
    static constexpr int CardEarnedStringKey = 510774;

    void Show() override;
    void Hide() override;
    void Open(std::vector<CardOpenResult> results, int packTier);

    EState State() const { return _state; }

private:
    void Bind() override;
    void OnTap();
    Routine Reveal();
    void SkipToEnd();
    void Finish();
    int RevealCount() const;

    std::vector<Handle<CardElement>> _cardSlots;
    Handle<Image> _imgCardPack;
    Handle<SceneObject> _goCardEarned;
    Handle<Label> _txtTotalCardEarned;
    Handle<Button> _btnTapArea;
    Handle<SceneObject> _txtTapOpen;
    Handle<SceneObject> _txtTapContinue;
    float _cardRevealDelay = 0.3f;
    float _cardScaleDuration = 0.25f;
    std::vector<CardOpenResult> _results;
    int _packTier = 0;
    EState _state = EState::WaitingToOpen;
    RoutineHandle _reveal;
};
