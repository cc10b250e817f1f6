#pragma once

#include <array>
#include <memory>

#include "engine/routines/Routine.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class Image;
class Label;
class LocalizationText;
struct EventOnetimeOfferSpec;

/// Sells the event's one-time offer of two items for real money, until the event ends. The store hands over the goods.
class Event_Onetimeoffer : public AbstractPopup {
public:
    static constexpr int ITEM_COUNT = 2;
    /// The offer of every event.
    static constexpr int OfferType = 3001;

    /// Closes at once when the offer cannot be bought.
    void SetInfo(int type);
    void Hide() override;
    const std::string& PriceText() const;

private:
    void Bind() override;
    void Update() override;
    void SetPrice(const StoreProduct* product);
    void OnStoreInitialized();
    void OnButtonPurchase();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);
    Routine Close();

    Handle<Animator> _animator;
    Handle<Label> _textTime;
    Handle<Label> _textPrice;
    Handle<LocalizationText> _textSale;
    std::array<Handle<Image>, ITEM_COUNT> _imgItems;
    std::array<Handle<Label>, ITEM_COUNT> _textItemNames;
    std::array<Handle<Label>, ITEM_COUNT> _textItemCounts;
    std::array<Handle<SceneObject>, ITEM_COUNT> _goItemLevels;
    std::array<Handle<Label>, ITEM_COUNT> _textItemLevels;
    Handle<SceneObject> _eventPrefPanel;
    Handle<SceneObject> _eventPrefItem;
    std::shared_ptr<EventOnetimeOfferSpec> _spec;
    bool _waitsForStore = false;
    RoutineHandle _closing;
};
