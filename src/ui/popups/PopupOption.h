#pragma once

#include <array>

#include "ui/popups/AbstractPopup.h"

class AppEventManager;
class LocalizationText;
class TextInput;
enum class SystemLanguage;

/// The settings: music, sound, three ways of merging and using objects, the language, and the way to the data
/// transfer, the policies and the customer support. Each switch is a pair of buttons, of which the one for the present
/// setting shows; the settings are stored the moment they change.
class PopupOption : public AbstractPopup {
public:
    void Show() override;

private:
    /// An on/off pair and where it is stored.
    struct Setting {
        Handle<Button> on;
        Handle<Button> off;
    };

    void Bind() override;
    void CorvantaAwake() override;
    void OnEnable() override;
    void CorvantaOnDisable() override;

    void BindSetting(Setting& setting, std::string_view name, void (PopupOption::*turnOff)(),
                     void (PopupOption::*turnOn)());
    static void ShowSetting(const Setting& setting, bool isOn);
    void ShowSoundDevice();
    /// A board option set by its pair: stored as "1" or "0", shown, and reported.
    static void SwitchBoardOption(std::string_view key, const Setting& setting, bool isOn,
                                  void (AppEventManager::*report)(bool));
    void OnLanguageChanged();
    void WriteVersion();
    void WriteGameId();

    void OnBgmOn();
    void OnBgmOff();
    void OnSfxOn();
    void OnSfxOff();
    void OnMergeOverlapOn();
    void OnMergeOverlapOff();
    void OnMergeComboOn();
    void OnMergeComboOff();
    void OnConsumeConfirmOn();
    void OnConsumeConfirmOff();
    void OnDataTransfer();
    void OnPolicy();
    void OnService();
    void OnDeleteAccount();
    void OnFanPage();
    void OnFAQ();
    void OnContact();
    void SendSaveFilesToSupport();
    void OnLanguagePanel(bool isOpen);
    /// The check on the button of the language that the game speaks now.
    void MarkCurrentLanguage();
    void OnCouponEntry();
    void OnCouponSend();
    void OnCouponDone();
    void OnCsVipSend();
    void CloseCsVip();

    Setting _bgm;
    Setting _sfx;
    Setting _mergeOverlap;
    Setting _mergeCombo;
    Setting _consumeConfirm;
    /// A sound row's parts that change with whether the machine can play sound at all: the switch's name, alone or
    /// over the note that the machine has no sound device.
    struct SoundRow {
        Handle<SceneObject> label;
        Handle<SceneObject> labelOverNote;
        Handle<SceneObject> silentNote;
    };
    std::array<SoundRow, 2> _soundRows;
    Handle<LocalizationText> _txtVersion;
    Handle<LocalizationText> _txtGameID;
    Handle<SceneObject> _languagePanel;
    std::vector<Handle<SceneObject>> _languageMarks;
    Handle<Button> _btnCouponEntry;
    Handle<SceneObject> _goCoupon;
    Handle<TextInput> _couponInput;
    Handle<SceneObject> _goCsVip;
    Handle<TextInput> _csVipInput;
    bool _isChangeLang = false;
};
