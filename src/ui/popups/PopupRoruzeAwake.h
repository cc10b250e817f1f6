#pragma once

#include <optional>

#include "board/creatures/CreatureWakeCostCalculator.h"
#include "platform_sdk/ads/AdScenario.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
class LocalizationText;

/// Wakes the sleeping creatures: free once inside the tutorial, else one of them for a video or all for diamonds.
class PopupRoruzeAwake final : public AbstractPopup {
public:
    enum class Panel { FREE, AD, DIAMOND_ONLY };

    /// For the creature whose timer was tapped, and whether that timer offers the video.
    void SetInfo(int uID, bool isActiveAd);
    Panel ShownPanel() const;
    int Cost() const { return _wakeRoruzeCost; }
    /// The creature whose picture it shows.
    int AwakeRoruzeUID() const { return _awakeRoruzeUID; }

private:
    void Bind() override;
    /// The price falls as the naps run down and rises when another creature lies down: what shows is what is paid.
    void Update() override;
    void ShowPrice();
    void OnClickAD();
    void OnClickFree();
    void OnClickDiamond();
    void OnClickClose();
    void OnAdComplete();
    void OnAdCancel();
    void OnAdFail(E_ADMobFailureCause cause);
    void OnShortageClosed();

    Handle<Image> _imgRoruze;
    Handle<LocalizationText> _textDesc;
    Handle<SceneObject> _adObject;
    Handle<SceneObject> _freeObject;
    Handle<SceneObject> _diamondObject;
    Handle<Label> _textDiamond;
    Handle<Label> _textDiamondOnly;
    std::optional<CreatureWakeCostCalculator> _costCalculator;
    int _awakeRoruzeUID = 0;
    int _wakeRoruzeCost = -1;
};
