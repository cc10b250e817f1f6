/*
 * Runs the settings popup: it finds the controls by name in the layout, shows the stored state on
 * opening, and stores and redraws a switch as soon as it is pressed. Music and sound go through
 * the sound manager, while the merge and consume options are written straight to the saved
 * key-value store and reported to analytics. The language list, the coupon entry and the support
 * entry are panels inside the popup, closed whenever it is shown. Requests to the server answer
 * through callbacks, most of them bound to this popup; those for the save files are bound to the
 * network manager so that they outlast it.
 */
#include "ui/popups/PopupOption.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConfig.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationManager.h"
#include "core/language/LocalizationText.h"
#include "core/language/WrittenLanguages.h"
#include "core/services/OqupieController.h"
#include "core/services/OutsidePages.h"
#include "core/sound/SoundManager.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/controls/TextInput.h"
#include "net/NetworkManager.h"
#include "net/SupportReports.h"
#include "net/packets/ServerError.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "ui/cloud/PopupDataTransfer.h"
#include "ui/popups/CouponRewards.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"

REGISTER_COMPONENT(PopupOption);

namespace {

namespace Prefs = PlayerPrefsManager;

constexpr int VersionLabelId = 500169;
constexpr int GameIdLabelId = 500170;
// A coupon of another length is refused on the spot, without a request.
constexpr std::size_t CouponLength = 8;
/// "Contact Us leads through the help page ... You can open it yourself at {0}".
constexpr int ContactNotOpenedText = 512102;
/// "Our support team has your save files, with your Player ID {0}."
constexpr int SaveFilesSentText = 512075;
/// "Your save files could not be sent to our support team."
constexpr int SaveFilesNotSentText = 512067;
/// "Your save files could not be sent: the game is offline..."
constexpr int SaveFilesOfflineText = 512100;

// This and the next are names of settings handed to OutsidePages, not addresses.
constexpr char PolicyHost[] = "links.policy";
constexpr char DeleteAccountPage[] = "links.account_deletion";
constexpr char ProductId[] = "quillmara";

MPKeyValuePair& Store() {
    // The pointer is followed unchecked, so the saved data has to be there before any option is
    // read or written.
    return *Global::DataMgr().KeyValuePair();
}

/// A board option of the saved store: "1" is on, anything else off; a missing one is written with its default.
bool ReadBoardOption(const char* key, bool whenMissing) {
    // The first reading of a missing option therefore also writes to the store. With a default of
    // true, "1" is stored and true returned; after that the stored value decides, and only an
    // exact "1" counts as on.
    const auto value = Store().TryGetValue(key);
    if (!value) {
        Store().SetValue(key, whenMissing ? "1" : "0");
        return whenMissing;
    }
    return *value == "1";
}

/// A sound switch: a stored 0 is muted; anything else, or nothing, is on.
bool IsSoundOn(const char* key) {
    // Sound keys go through GetKeyByUID, unlike the board options, which use their key as it
    // stands.
    const auto stored = Store().TryGetValue(Prefs::GetKeyByUID(key));
    // "0" gives off and "1" gives on; text that is no number falls back to 1 and so is on too. The
    // test for a missing value must stand first, since the rest reads it.
    return !stored || Text::TryParse<int>(*stored).value_or(1) != 0;
}

std::string Labelled(int labelId, std::string_view value) {
    return fmt::format("{} {}", Utils::GetLocalString(labelId), value);
}

void CloseWithNotice(PopupOption& popup, E_SYSTEMNOTICE_TYPE notice) {
    // The settings are told to hide before the notice is opened, so every caller gets the same
    // order.
    popup.Hide();
    PopupSystemNotice::Open(notice);
}

}  // namespace

void PopupOption::Bind() {
    BindButton("buttonClose", &PopupOption::Hide);
    // The handler named ...On belongs to the button that shows while the setting is on, so
    // pressing it switches the setting off. The same holds for each pair below.
    BindSetting(_bgm, "Bgm", &PopupOption::OnBgmOn, &PopupOption::OnBgmOff);
    BindSetting(_sfx, "Sfx", &PopupOption::OnSfxOn, &PopupOption::OnSfxOff);
    BindSetting(_mergeOverlap, "MergeOverlap", &PopupOption::OnMergeOverlapOn, &PopupOption::OnMergeOverlapOff);
    BindSetting(_mergeCombo, "MergeCombo", &PopupOption::OnMergeComboOn, &PopupOption::OnMergeComboOff);
    BindSetting(_consumeConfirm, "ObjectConsumeConfirm", &PopupOption::OnConsumeConfirmOn,
                &PopupOption::OnConsumeConfirmOff);

    BindButton("btnDataTransfer", &PopupOption::OnDataTransfer);
    BindButton("btnPolicy", &PopupOption::OnPolicy);
    BindButton("btnService", &PopupOption::OnService);
    BindButton("btnDeleteAccount", &PopupOption::OnDeleteAccount);
    BindButton("btnFanPage", &PopupOption::OnFanPage);
    BindButton("btnFAQ", &PopupOption::OnFAQ);
    BindButton("btnContact", &PopupOption::OnContact);
    // Each row is filled through its pointer with three paths below the row's name, such as
    // "rowBgm/silentNote".
    for (auto [row, name] : {std::pair{&_soundRows[0], "rowBgm"}, std::pair{&_soundRows[1], "rowSfx"}}) {
        *row = {Require(fmt::format("{}/label", name)), Require(fmt::format("{}/labelOverSilentNote", name)),
                Require(fmt::format("{}/silentNote", name))};
    }
    _txtVersion = Require<LocalizationText>("txtVersion");
    _txtGameID = Require<LocalizationText>("txtGameID");

    _languagePanel = Require("languagePanel");
    Require<Button>("btnSelectLanguageOn")->OnClick.Add(this, [this] { OnLanguagePanel(true); });
    Require<Button>("languagePanel/btnSelectLanguageOff")->OnClick.Add(this, [this] { OnLanguagePanel(false); });
    for (const auto& [language, column, button] : WrittenLanguages) {
        // Marks are added in the order of WrittenLanguages, and MarkCurrentLanguage relies on the
        // same index in both.
        _languageMarks.push_back(Require(fmt::format("{}/current", button)));
        Require<Button>(std::string(button))->OnClick.Add(this, [this, language] {
            // The panel stays open after a choice; only the mark moves.
            Global::LocalizationMgr().SetCurrentLanuage(language);
            MarkCurrentLanguage();
        });
    }

    // The handle is kept because CorvantaAwake hides this button.
    _btnCouponEntry = BindButton("btnCouponEntry", &PopupOption::OnCouponEntry);
    _goCoupon = Require("goCoupon");
    _couponInput = Require<TextInput>("goCoupon/input");
    BindButton("goCoupon/btnSend", &PopupOption::OnCouponSend);
    Require<Button>("goCoupon/btnClose")->OnClick.Add(this, [this] { _goCoupon->SetActive(false); });
    _goCsVip = Require("goCsVip");
    _csVipInput = Require<TextInput>("goCsVip/input");
    BindButton("goCsVip/btnSend", &PopupOption::OnCsVipSend);
    BindButton("goCsVip/btnClose", &PopupOption::CloseCsVip);
}

// The order of the two handlers matters: the first goes to the On button and turns the setting
// off, the second goes to the Off button and turns it on. Swapped, a press would store the state
// that already holds.
void PopupOption::BindSetting(Setting& setting, std::string_view name, void (PopupOption::*turnOff)(),
                              void (PopupOption::*turnOn)()) {
    // The name is put together, so "Bgm" looks for "_btnBgmOn" and "_btnBgmOff"; a new setting
    // needs both in the layout.
    setting.on = BindButton(fmt::format("_btn{}On", name), turnOff);
    setting.off = BindButton(fmt::format("_btn{}Off", name), turnOn);
}

void PopupOption::CorvantaAwake() {
    // This uses handles that Bind fills, so Bind must have run before.
    _btnCouponEntry->Object().SetActive(false);
    WriteVersion();
    WriteGameId();
}

void PopupOption::OnEnable() {
    // The player's id is read again each time the popup is enabled, so a change since the last
    // time shows. The version is written on waking and on a change of language.
    WriteGameId();
    // The two labels are composed here, so they follow a language chosen while the popup shows.
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this, &PopupOption::OnLanguageChanged);
}

void PopupOption::CorvantaOnDisable() {
    // Undoes the registration made in OnEnable, with the same event, owner and method. Without it,
    // each further showing would register once more.
    EventManager::RemoveSimpleEventListener(SimpleEventType::CHANGE_LANGUAGE, this, &PopupOption::OnLanguageChanged);
    AbstractPopup::CorvantaOnDisable();
}

void PopupOption::OnLanguageChanged() {
    WriteVersion();
    WriteGameId();
}

void PopupOption::WriteVersion() {
    // With a version of 1.2.3 and a code of 45, the label is followed by "1.2.3 (45)".
    _txtVersion->SetText(
        Labelled(VersionLabelId, fmt::format("{} ({})", GameConfig::DEV_VERSION(), GameConfig::BUNDLE_VERSION_CODE())));
}

void PopupOption::WriteGameId() {
    _txtGameID->SetText(Labelled(GameIdLabelId, std::to_string(GameConfig::QX_UID.Get())));
}

void PopupOption::Show() {
    // All state is set before the base class shows the popup, so it does not appear with old
    // switches or a panel left open from last time.
    ShowSetting(_bgm, IsSoundOn(Prefs::SOUND_BGM));
    ShowSetting(_sfx, IsSoundOn(Prefs::SOUND_SFX));
    ShowSetting(_mergeOverlap, ReadBoardOption(Prefs::OPTION_MERGE_OVERLAP, false));
    ShowSetting(_mergeCombo, ReadBoardOption(Prefs::OPTION_MERGE_COMBO, false));
    // Unlike the two merge options, the question before consuming an object is on until the player
    // turns it off.
    ShowSetting(_consumeConfirm, ReadBoardOption(Prefs::OPTION_CONSUME_CONFIRM, true));
    ShowSoundDevice();
    OnLanguagePanel(false);
    _goCoupon->SetActive(false);
    _goCsVip->SetActive(false);
    AbstractPopup::Show();
}

void PopupOption::ShowSoundDevice() {
    // The switches stay as stored, for a machine that has a device the next time; the note says why nothing is heard.
    const bool isSilent = !Global::SoundMgr().HasSoundDevice();
    for (const SoundRow& row : _soundRows) {
        // The plain label and the one over the note take each other's place, so a row has exactly
        // one of them at a time.
        row.label->SetActive(!isSilent);
        row.labelOverNote->SetActive(isSilent);
        row.silentNote->SetActive(isSilent);
    }
}

void PopupOption::ShowSetting(const Setting& setting, bool isOn) {
    // Both buttons are set each time, so exactly one of the pair is active whatever showed before.
    setting.on->Object().SetActive(isOn);
    setting.off->Object().SetActive(!isOn);
}

void PopupOption::OnBgmOn() {
    // The argument is the opposite of the state shown next: true goes with the switch showing off,
    // false with it showing on. The sound effects below follow the same rule.
    Global::SoundMgr().SetBGMSound(true);
    ShowSetting(_bgm, false);
}

void PopupOption::OnBgmOff() {
    Global::SoundMgr().SetBGMSound(false);
    ShowSetting(_bgm, true);
}

void PopupOption::OnSfxOn() {
    Global::SoundMgr().SetSFXSound(true);
    ShowSetting(_sfx, false);
}

void PopupOption::OnSfxOff() {
    Global::SoundMgr().SetSFXSound(false);
    ShowSetting(_sfx, true);
}

void PopupOption::SwitchBoardOption(std::string_view key, const Setting& setting, bool isOn,
                                    void (AppEventManager::*report)(bool)) {
    // The value is stored in the form that ReadBoardOption expects; anything but "1" would read as
    // off the next time. The same state then goes to the buttons and to the report, so the three
    // agree.
    Store().SetValue(key, isOn ? "1" : "0");
    ShowSetting(setting, isOn);
    (AppEventManager::Instance().*report)(isOn);
}

void PopupOption::OnMergeOverlapOn() {
    // Pressed while the option is on, hence false; its counterpart below passes true. The key, the
    // pair and the report must belong to the same option.
    SwitchBoardOption(Prefs::OPTION_MERGE_OVERLAP, _mergeOverlap, false,
                      &AppEventManager::SendMergeOptionTapStackLogicAppEvent);
}

void PopupOption::OnMergeOverlapOff() {
    SwitchBoardOption(Prefs::OPTION_MERGE_OVERLAP, _mergeOverlap, true,
                      &AppEventManager::SendMergeOptionTapStackLogicAppEvent);
}

void PopupOption::OnMergeComboOn() {
    SwitchBoardOption(Prefs::OPTION_MERGE_COMBO, _mergeCombo, false, &AppEventManager::SendMergeOptionTapComboAppEvent);
}

void PopupOption::OnMergeComboOff() {
    SwitchBoardOption(Prefs::OPTION_MERGE_COMBO, _mergeCombo, true, &AppEventManager::SendMergeOptionTapComboAppEvent);
}

void PopupOption::OnConsumeConfirmOn() {
    // From now on the store holds "0", which also keeps the default of true from coming back.
    SwitchBoardOption(Prefs::OPTION_CONSUME_CONFIRM, _consumeConfirm, false,
                      &AppEventManager::SendOptionTapObjectConsumeConfirmAppEvent);
}

void PopupOption::OnConsumeConfirmOff() {
    SwitchBoardOption(Prefs::OPTION_CONSUME_CONFIRM, _consumeConfirm, true,
                      &AppEventManager::SendOptionTapObjectConsumeConfirmAppEvent);
}

void PopupOption::OnDataTransfer() {
    // These settings still show, so the transfer popup is queued behind them. Its view is chosen
    // while it waits, and only then do the settings hide and give up their turn.
    PopupManager::Instance()
        .Show<PopupDataTransfer>(E_Resource::PopupDataTransfer)
        ->SetView(PopupDataTransfer::ViewType::MAIN);
    Hide();
}

void PopupOption::OnPolicy() {
    OutsidePages::OpenSetting(PolicyHost, "/pp.html");
}

void PopupOption::OnService() {
    OutsidePages::OpenSetting(PolicyHost, "/ts.html");
}

void PopupOption::OnDeleteAccount() {
    // The std::string on the left makes this a concatenation; two character arrays cannot be
    // added.
    OutsidePages::OpenSetting(DeleteAccountPage, std::string("?app=") + ProductId);
}

void PopupOption::OnFanPage() {
    OutsidePages::OpenCommunity();
    // The tap is reported whether or not the page opened.
    AppEventManager::Instance().SendFanPageButton();
}

void PopupOption::OnFAQ() {
    OqupieController::OnClickFAQ();
}

void PopupOption::OnContact() {
    // The way to us is the help page: should it not open, the words say so, or the player who asked to contact us
    // reads of help.
    OqupieController::OnClickFAQ(ContactNotOpenedText);
    // The files are sent even if the help page did not open, since nothing here depends on its
    // result.
    SendSaveFilesToSupport();
    AppEventManager::Instance().SendTapContactUsButton();
}

void PopupOption::SendSaveFilesToSupport() {
    // A copy of the save files goes to customer service with the question. The player learns what became of it once
    // the server has answered, after any words on the page, whether a browser took it or not: else nothing says so.
    const auto tell = [press = OutsidePages::ThisPress()](int text, const std::string& detail) {
        // The words are looked up only when they are told, so they come in the language in use by
        // then. The press is taken now, as the answer may arrive much later.
        OutsidePages::TellAfterThePage(press,
                                       [text, detail] { return Text::Format(Utils::GetLocalString(text), detail); });
    };
    // Bound to the network manager and not to this popup, the answers still reach the player after
    // the settings are closed. For that reason the callbacks capture only copies and never this
    // popup.
    const OwnedBy whileRunning(NetworkManager::Instance());
    const Callback<> onSent{whileRunning, [tell] {
                                Log::Info("Customer support has the save files of player {}", GameConfig::QX_UID.Get());
                                tell(SaveFilesSentText, std::to_string(GameConfig::QX_UID.Get()));
                            }};
    const Callback<ServerError> onFail{
        whileRunning, [tell](ServerError error) {
            Log::Warning("The save files did not reach customer support: {}", EnumName(error));
            // Any error counts as offline while the network is down, not just BAD_CONNECTION. A
            // refusal by a server that was reached gives the general text instead.
            const bool isOffline = error == ServerError::BAD_CONNECTION || !NetworkManager::Instance().IsNetworkOn();
            tell(isOffline ? SaveFilesOfflineText : SaveFilesNotSentText, "");
        }};
    // A false result means that the files could not even be put together, so the player is told
    // right here.
    if (!Utils::TrySendSaveFilesToServer(eTransferSaveToServerReason::cs, "", onSent, onFail)) {
        Log::Warning("The save files could not be put together for customer support");
        tell(SaveFilesNotSentText, "");
    }
}

void PopupOption::OnLanguagePanel(bool isOpen) {
    _isChangeLang = isOpen;
    _languagePanel->SetActive(isOpen);
    // The mark is brought up to date on each opening, since the language may have changed while
    // the panel was closed.
    if (isOpen) MarkCurrentLanguage();
}

void PopupOption::MarkCurrentLanguage() {
    // If the current language is not in the table, no mark shows.
    const SystemLanguage current = Global::LocalizationMgr().GetCurrentLanguage();
    for (size_t i = 0; i < _languageMarks.size(); ++i)
        _languageMarks[i]->SetActive(WrittenLanguages[i].language == current);
}

void PopupOption::OnCouponEntry() {
    _goCoupon->SetActive(true);
    // Text from an earlier try is cleared each time the panel opens.
    _couponInput->SetText("");
}

void PopupOption::OnCouponSend() {
    const std::string coupon = _couponInput->Text();
    // Lower case serves only this check of the length; the coupon is sent as it was typed. Seven
    // characters, or none, end here with the notice for a wrong coupon.
    if (Text::ToLower(coupon).size() != CouponLength) {
        _goCoupon->SetActive(false);
        return CloseWithNotice(*this, E_SYSTEMNOTICE_TYPE::EventCouponError_NotCoupon);
    }
    // Success goes to OnCouponDone, failure to the choice of a notice. Both callbacks are bound to
    // this popup.
    ServiceSlot<CouponRewards>::Require().Redeem(coupon, {this, &PopupOption::OnCouponDone},
                                                 {this, [this](ServerError error) {
                                                      using enum E_SYSTEMNOTICE_TYPE;
                                                      // Three errors have notices of their own. Everything
                                                      // else, a bad connection included, ends as
                                                      // EventCouponError_NoData.
                                                      const E_SYSTEMNOTICE_TYPE notice =
                                                          error == ServerError::EVENT_COUPON_DUPLICATE_COUPON
                                                              ? EventCouponError_DuplicateCoupon
                                                          : error == ServerError::EVENT_COUPON_NOT_COUPON
                                                              ? EventCouponError_NotCoupon
                                                          // Not sent, as the note could not be saved: it is still good.
                                                          : error == ServerError::NOT_SAVED ? EventCouponError_NotSaved
                                                                                            : EventCouponError_NoData;
                                                      _goCoupon->SetActive(false);
                                                      CloseWithNotice(*this, notice);
                                                  }});
}

void PopupOption::OnCouponDone() {
    // The coupon information is checked before the popup closes, and only after a success; a
    // failure goes straight to its notice.
    ServiceSlot<CouponRewards>::Require().CheckCouponInfo();
    _goCoupon->SetActive(false);
    Hide();
}

void PopupOption::OnCsVipSend() {
    // It takes any arguments, so one lambda fits both the success and the failure callback. The
    // popup closes the same way in either case, without telling the player which it was.
    const auto close = [this](auto&&...) {
        _goCsVip->SetActive(false);
        Hide();
    };
    NetworkManager::Instance().CsVipRequest(_csVipInput->Text(), {this, close}, {this, close}, true);
}

void PopupOption::CloseCsVip() {
    // Closes only this panel and leaves the settings open, unlike the end of a request in
    // OnCsVipSend.
    _goCsVip->SetActive(false);
}
