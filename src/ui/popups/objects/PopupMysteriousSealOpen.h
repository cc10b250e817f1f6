#pragma once

#include <array>

#include "base/Callback.h"
#include "platform_sdk/ads/AdScenario.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;
class DimensionConsume;
class Label;
class LocalizationText;
class PopupMysteriousSealSlot;

/// Offers to break a mysterious seal: it shows what the seal holds and the time left, and takes diamonds or, once a
/// UTC day and for one kind of content, a rewarded video instead. Success releases the content; every other way out
/// runs the fail callback, once, which leaves the seal in place.
class PopupMysteriousSealOpen : public AbstractPopup {
public:
    static constexpr int firstDescriptionStringIndex = 510019;
    static constexpr int secondDescriptionStringIndex = 510076;
    static constexpr int firstADDescriptionStringIndex = 500285;
    static constexpr int secondADDescriptionStringIndex = 500286;

    void SetOjbect(CampObjectBase& object, DimensionConsume& dc, Callback<> onSuccess, Callback<> onFail, bool isAd);
    /// This popup is about that seal.
    bool CheckObject(const CampObjectBase& obj) const;
    void AndroidBackButton() override;

private:
    void Bind() override;
    void Update() override;

    void DrawTimer();
    void ShowName(int containedID);
    void OnClose();
    void OnBuy();
    void Buy();
    void OnWatchAd();
    void OnAdStart();
    void OnAdComplete();
    void OnAdCancel();
    void OnAdFail(E_ADMobFailureCause cause);
    void RunFail();

    Handle<SceneObject> _buttonBuy;
    Handle<SceneObject> _buttonAds;
    Handle<Label> _textTimer;
    Handle<Label> _textPrice;
    Handle<LocalizationText> _firstDescription;
    Handle<LocalizationText> _secondDescription;
    int _price = 0;
    Handle<Label> _textItemName;
    std::array<Handle<PopupMysteriousSealSlot>, 4> _listIconContainer;
    Handle<CampObjectBase> _hostObject;
    Handle<DimensionConsume> _dimensionConsume;
    /// The content's id, kept for the reports after the seal has gone.
    int _containedID = 0;
    Callback<> _succesCallback;
    Callback<> _failCallback;
};
