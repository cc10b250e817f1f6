#pragma once

#include "engine/widgets/controls/Button.h"

/// A slot that shows a thing by its icon and count alone, and tells its name when it is tapped, just above the slot.
/// A slot for something not yet there tells instead, in its own words, how it comes.
class ItemNameButton : public Button {
public:
    void SetItem(int itemID);
    void SetWords(int stringID);
    /// What a tap shows now; empty when it shows nothing.
    std::string Words() const;

protected:
    void Act() override;

private:
    int _itemID = 0;
    int _stringID = 0;
};
