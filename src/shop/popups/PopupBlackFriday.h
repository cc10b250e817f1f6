#pragma once

#include <map>

#include "analytics/sources/BlackFridayKind.h"
#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class Label;
class LocalizationText;
class Toggle;

/// The sale's popup: a panel and a toggle per package, a countdown to the end, and the buy button with the store's
/// price of the package shown.
class PopupBlackFriday : public AbstractPopup {
public:
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;
    static constexpr int SecondId = 510224;
    /// Each package's record among the starter-pack products.
    static const std::map<BlackFridayKind, int> PackageStoreIdDict;

    void Show() override;
    void Hide() override;
    void OnClickPackageToggle(BlackFridayKind kind);
    void OnClickPurchase();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);
    int GetActiveCount() const;

    /// The time left as the countdown shows it.
    static std::string TimeText(TimeSpan left);
    /// Where a bought package stood among those offered: 1 for the first.
    int PositionOf(BlackFridayKind kind) const;
    BlackFridayKind CurrentPackage() const { return _currentPackage; }

private:
    void Bind() override;
    void CorvantaAwake() override;
    void OnAvailability(BlackFridayKind kind, bool available);
    void SelectPriorityPackage();
    /// The objects of each package, by their pictures.
    void ShowContents();
    /// Names everything in the bundle shown, for a tap on the gift.
    void TellBundle();
    void Tick();
    void RestartPrice();
    Routine OpeningEffect();
    Routine Countdown();
    Routine Decoration();
    Routine Price(std::string productId);
    void Pulse(float scale);
    void StopAll();

    Handle<Label> _timeText;
    Handle<SceneObject> _decorationBox;
    Handle<LocalizationText> _description;
    Handle<Label> _priceText;
    Handle<SceneObject> _contents;
    Handle<SceneObject> _openingEffect;
    Handle<Toggle> _toggles[3];
    Handle<SceneObject> _toggleRow;
    Handle<SceneObject> _panels[3];

    BlackFridayKind _currentPackage = BlackFridayKind::None;
    bool _checkActivePackage[3] = {};
    bool _checkChangedDescription = false;
    /// The package of the running purchase, as it was at the tap.
    BlackFridayKind _buying = BlackFridayKind::None;
    int _buyingPosition = -1;

    RoutineHandle _countdown, _decoration, _price, _opening;
};
