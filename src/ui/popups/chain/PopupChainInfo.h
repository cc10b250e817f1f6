#pragma once

#include <vector>

#include "ui/popups/AbstractPopup.h"

class ChainInfoSlot;
class Label;
class Widget;

/// A whole merge chain as one row of slots joined by arrows: every level of an object chain, or each egg of a
/// creature chain followed by the creatures that hatch from it. A tap on a discovered level unlocks its entry in the
/// chain book.
class PopupChainInfo : public AbstractPopup {
public:
    /// For the chain of an object id, an egg id or a creature id.
    void SetChain(int id);
    void SetSlots() {}

    const std::vector<Handle<ChainInfoSlot>>& Slots() const { return _listSlots; }
    int ChainId() const { return _chainId; }

private:
    void Bind() override;
    void ClearRow();
    Handle<ChainInfoSlot> AddSlot();
    void FillObjectLayout();
    void FillCreatureLayout();
    void ApplyHints();
    void EvenDescriptions();
    Routine EvenDescriptionsOnceTurned();
    Routine Snap();
    void OnBtnClose();
    void OnClickRelic();

    Handle<Label> _textChainName;
    Handle<SceneObject> _slotsContainer;
    Handle<Widget> _slotsContainerRT;
    Handle<SceneObject> _buttonRelic;
    int _chainId = 0;
    std::vector<Handle<ChainInfoSlot>> _listSlots;
    std::vector<Handle<SceneObject>> _listArrow;
    /// The scroll of the latest filling; a new filling stops it.
    RoutineHandle _snap;
    RoutineHandle _evenAgain;
};
