#pragma once

#include "board/objects/CampObjectBase.h"

class UIUpgrade;

/// An object that is upgraded for a price instead of merged. While it is selected its price tag shows over it.
class Aquarium final : public CampObjectBase {
public:
    /// At the start of each life, once its behaviours are in place.
    void InitAquarium();

    void OnSelect() override;
    void OnDeselect() override;
    void UnselectObject() override;

private:
    void OnSuccess();
    void OnFail() {}
    void ShowPriceTag(bool show);

    Handle<UIUpgrade> _uiUpgrade;
};
