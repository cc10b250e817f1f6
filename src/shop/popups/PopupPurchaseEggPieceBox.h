#pragma once

#include <array>
#include <memory>
#include <string>

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;
class FireFlyMagicBoxConsume;
class Image;
class Label;
class LocalizationText;
enum class PurchaseFailureReason;
struct FireflyMagicBoxSpec;

/// Sells the unlocking of a locked firefly box while its time lasts: what it holds, and the time left.
class PopupPurchaseEggPieceBox final : public AbstractPopup {
public:
    /// The width of the gauge when the whole time is left.
    static constexpr float GaugeWidth = 187.9f;

    void SetObject(CampObjectBase& obj, FireFlyMagicBoxConsume& fc, int fireflyboxiid, Callback<> onSuccess,
                   Callback<> onFail);
    void SetIcons();
    void SetTexts();
    void SetPrice();
    void OnIAPInitialized();
    void OnButtonClose();
    void OnButtonPlay();
    void OnPurchaseFireFlyBox();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);
    /// The back key declines, as the close button does.
    void AndroidBackButton() override { OnButtonClose(); }

    /// The time left on the lock, as the popup shows it.
    static std::string TimerText(double remainSec);
    static float GaugeWidthFor(double remainSec);

private:
    void Bind() override;
    void CorvantaAwake() override;
    void Update() override;

    Handle<Button> btnClose;
    Handle<Button> btnBuy;
    std::array<Handle<LocalizationText>, 4> textItemName;
    std::array<Handle<Image>, 4> imgItemIcon;
    std::array<Handle<Label>, 4> textItemCount;
    Handle<Label> textPrice;
    Handle<LocalizationText> textTag;
    Handle<Label> textTimer;
    Handle<Widget> gauge;
    std::shared_ptr<FireflyMagicBoxSpec> _spec;
    Callback<> succesCallback;
    Callback<> failCallback;
    Handle<FireFlyMagicBoxConsume> fireflyConsume_;
    bool _waitingForStore = false;
};
