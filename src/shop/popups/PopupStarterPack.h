#pragma once

#include "engine/routines/Routine.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// The one-time package for new players, with its store price, until its end.
class PopupStarterPack : public AbstractPopup {
public:
    /// Its record in the starter-pack products.
    static constexpr int StarterPackId = 1201;

    void OnShow() override;
    void OnHide() override;
    void OnClickReward();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);

private:
    void Bind() override;
    Routine WaitForPrice(std::string productId);
    Routine WatchEndTime();
    /// The package's objects, from the offer.
    void ShowContents();
    /// Names the diamonds and the goods that the purchase gave.
    void SayWhatCame();

    Handle<Label> _textPrice;
    Handle<SceneObject> _items[3];
    RoutineHandle _price;
    RoutineHandle _endTime;
};
