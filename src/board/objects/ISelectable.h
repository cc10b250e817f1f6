#pragma once

/// Something on the board that the player can select.
class ISelectable {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectable() = default;
};
