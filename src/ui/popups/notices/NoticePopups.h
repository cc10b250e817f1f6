#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "save/player/MPRewardData.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class Label;
class LocalizationText;
class Slider;

// Small popups that tell the player something, with one or two buttons. They differ in what a confirm does and in
// what happens when the player comes back; each closes through the base `Hide`.

/// The pricing-policy notice of the wood sign.
class PopupNotice final : public AbstractPopup {
public:
    void SetTitleText(int titleStringID);

private:
    void Bind() override;
    void OnButtonClose();
    void OnWebPage();

    Handle<LocalizationText> _textTitle;
};

/// Offers the store's page to cancel the subscription. When the player comes back from it while the notice still
/// shows, the game starts again, so that the subscription's state is read anew.
class PopupSubscribeNotice final : public AbstractPopup {
public:
    static constexpr const char* Sku = "quillmara_subscribe_1w_usd_0.99_01";
    static constexpr const char* Package = "com.corvanta.quillmara";

    bool IsButtonClicked() const { return _btnClicked; }

private:
    void Bind() override;
    void OnPause(bool paused) override;
    void OnButtonClose();
    void OnWebPage();

    bool _btnClicked = false;
};

/// The thank-you page after the advertising compensation.
class PopupSubscribeNotice_2 final : public AbstractPopup {
private:
    void Bind() override;
    void OnButtonClose();
};

/// Grants the advertising compensation once per save: 30 diamonds and the thank-you page.
class Popup_Ads_Notice final : public AbstractPopup {
public:
    static constexpr int Diamonds = 30;
    void AndroidBackButton() override { OnButtonConfirm(); }

private:
    void Bind() override;
    void OnButtonConfirm();
};

/// Grants the event compensation once per save: two objects and 100 diamonds.
class Popup_Event_Notice final : public AbstractPopup {
public:
    static constexpr int Diamonds = 100;
    Popup_Event_Notice();
    void Show() override;
    void AndroidBackButton() override { OnButtonConfirm(); }

private:
    void Bind() override;
    void OnButtonConfirm();
    void DrawIconImage();

    std::vector<Handle<Image>> _listIcons;
    std::vector<EventReward> _rewardIOS1384;
};

/// Brings the game's content up to date in three steps, with its progress, and then starts the game again.
class Popup_NoticeDownload final : public AbstractPopup {
public:
    void StartDownload(Callback<> _onDownloadComplete);

    /// "1.50 MB / 3.00 MB" for half of three megabytes.
    static std::string SizeText(std::int64_t total, float progress);
    /// "50.00 %".
    static std::string ProgressText(float progress);

    // The steps of the download, as it reports them.
    void OnDataUpdateStart(std::int64_t size);
    void OnResourceUpdateStart(std::int64_t size);
    /// From 0 to 1.
    void OnProgress(float progress);
    void OnComplete();

private:
    void Bind() override;
    void SetDescription(int step);
    /// A step that downloads `size` bytes.
    void BeginStep(int step, std::int64_t size);

    Handle<Slider> _gauge;
    Handle<Label> _txt_description;
    Handle<Label> _txt_progress;
    Handle<Label> _txt_size;
    Callback<> _onDownloadComplete;
    std::int64_t _downloadSize = 0;
    std::string _downloadSizeStr = "0 bytes";
};

/// Tells the player that a feature needs the network. Every way of closing it sounds once.
class PopupDisconnectNetwork final : public AbstractPopup {
protected:
    void CorvantaAwake() override;
    void OnHide() override;

private:
    void OnClaim() { Hide(); }
};

/// Invites the player to the game's live stream.
class PopupOnair final : public AbstractPopup {
public:
    void AndroidBackButton() override { Hide(); }

private:
    void Bind() override;
    void OnClickBtnClose();
    void OnClickBtnWatchNow();
};
