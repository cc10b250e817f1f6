#include "rewards/mail/ModuleMail.h"

#include <set>

#include "analytics/AppEventManager.h"
#include "base/time/DateTime.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/language/LocalizationManager.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "net/NetworkManager.h"
#include "rewards/E_CsInfoType.h"
#include "rewards/mail/MailBoxRewardController.h"
#include "rewards/mail/MailRewards.h"
#include "rewards/mail/MailTriggerController.h"
#include "rewards/support/SupportStore.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupManager.h"

REGISTER_CAMP_MODULE(ModuleMail, Mail);

namespace {

constexpr int TriggerMailType = 101;
/// The saved list of claimed mails whose claim the server has not confirmed hearing of.
constexpr std::string_view UntoldClaimsKey = "MailClaimsUntold";

SerializeMailData::MailMessageCellData Cell(const MailMessageCellData& cell) {
    return {cell.title, cell.content};
}

/// A mail without an id could never be claimed or told apart; one is skipped, not stored.
bool IsWellFormed(const MailData& mail) {
    if (mail.id > 0) return true;
    SRLog::LogErrorFormat("{} A mail without an id ({}) is skipped: \"{}\"", ModuleMail::ModuleName, mail.id,
                          mail.message_data.en.title);
    return false;
}

int MissionLevel() {
    const auto user = Global::DataMgr().CurUserData();
    return user ? user->Missionlevel : 0;
}

}  // namespace

ModuleMail::ModuleMail() = default;
ModuleMail::~ModuleMail() = default;

UserMailData* ModuleMail::Data() {
    return Global::DataMgr().CurMailData().get();
}

void ModuleMail::Construct() {
    _mailBoxRewardController = std::make_unique<Mail::MailBoxRewardController>();
    _mailTriggerController = std::make_unique<Mail::MailTriggerController>(*this);
    _mailbox = ServiceSlot<MailInbox>::Binding(*this);
    if (UserMailData* data = Data()) data->CheckActiveMailData();
    RefreshMail.Emit();
}

void ModuleMail::Destroy() {
    _mailbox = {};
    if (_mailTriggerController) _mailTriggerController->Clear();
}

void ModuleMail::PostInit() {
    if (CampEngine::CurrentCampType() != eCampType::MAIN) return;
    if (MissionLevel() <= MailUnlockMissionLevel) return;
    // The list comes once a session; claims that the server has not heard of go again at each return to the main
    // camp, not only with it.
    if (_isInit) {
        TellServerOfUntoldClaims();
        return;
    }
    RequestMailList();
}

void ModuleMail::TellServerOfUntoldClaims() {
    if (!NetworkManager::Instance().IsNetworkOn()) return;
    // A claim that is only in memory is told once a save holds it: told first, a death would lose its goods while
    // the server counts them as given.
    if (!_claimsUnsaved.empty() && Global::DataMgr().SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD)) _claimsUnsaved.clear();
    for (const int mailId : SupportStore::Ids(UntoldClaimsKey)) {
        if (!_claimsUnsaved.contains(mailId)) TellServerOfClaim(mailId);
    }
}

void ModuleMail::RequestMailList() {
    const UserMailData* data = Data();
    if (!data) return;
    std::set<int> known;
    for (const auto& entry : data->MailDictionary) known.insert(entry.first);
    for (const auto& entry : data->ReadMailStatus) known.insert(entry.first);
    for (const auto& entry : data->TriggerDictionary) known.insert(entry.first);
    const std::vector<int> ids(known.begin(), known.end());
    // Claims whose report did not get through go again first: the server excludes only the mails it knows as claimed.
    TellServerOfUntoldClaims();
    NetworkManager::Instance().MailList(CampEngine::Mod_CreatureMgr().Totalpower(), ids);
}

std::shared_ptr<SerializeMailData> ModuleMail::FromServer(const MailData& mail,
                                                          const std::vector<MailFilterData>& filters) {
    auto stored = std::make_shared<SerializeMailData>();
    stored->MailID = mail.id;
    stored->MailType = mail.mail_type;
    stored->ThumbnailType = mail.thumbnail_type;
    const MailMessageData& text = mail.message_data;
    stored->MessageData = {Cell(text.en), Cell(text.ko), Cell(text.fr), Cell(text.de),      Cell(text.es),
                           Cell(text.it), Cell(text.ru), Cell(text.ja), Cell(text.zh_hant), Cell(text.zh_hans)};
    stored->DeliveryStartAt = mail.delivery_start_at;
    stored->DeliveryEndAt = mail.delivery_end_at != 0 ? UserMailData::ParseDateTimeToTicks(mail.delivery_end_at)
                                                      : DateTime::UtcNow().AddDays(mail.lifespan_days).Ticks();
    stored->LifespanDays = mail.lifespan_days;
    stored->DisplayOrder = mail.display_order;
    for (const MailItemData& item : mail.items) {
        stored->Items.push_back({item.mail_id, item.item_type, item.item_index, item.item_count});
    }
    for (const MailFilterData& filter : filters) stored->FilterData.push_back({filter.rule_type, filter.rule_value});
    return stored;
}

void ModuleMail::SetMailList(const std::vector<MailData>& mailList, const std::vector<MailTriggerData>& mailTriggerArr,
                             const std::vector<int>& suspendedMailArr) {
    UserMailData* data = Data();
    if (!data) return;
    _isInit = true;
    for (const MailData& mail : mailList) {
        if (!IsWellFormed(mail)) continue;
        const auto stored = FromServer(mail);
        if (data->SaveMailData(stored)) {
            AppEventManager::Instance().SendMailReceived(stored->MailID, stored->MessageData.en.Title);
        }
    }
    for (const MailTriggerData& mail : mailTriggerArr) {
        if (IsWellFormed(mail)) data->SaveTriggerData(FromServer(mail, mail.filters));
    }
    for (const int id : suspendedMailArr) data->SuspendMailData(id);

    if (data->GetUnReadMailCount() > 0) {
        PopupManager::Instance().Show<AbstractPopup>(E_Resource::Popup_MailBox, MailPopupPriority);
    }
    SortMail();
    _mailTriggerController->AddTriggerListeners(data->TriggerDictionary);
}

int ModuleMail::GetUnreadMailCount() const {
    const UserMailData* data = Data();
    return data ? data->GetUnReadMailCount() : 0;
}

int ModuleMail::GetMailCount() const {
    const UserMailData* data = Data();
    return data ? static_cast<int>(data->MailDictionary.size()) : 0;
}

std::shared_ptr<SerializeMailData> ModuleMail::GetMailData(int order) {
    UserMailData* data = Data();
    return data ? data->GetMailDataByOrder(order) : nullptr;
}

bool ModuleMail::HasMail(int mailId) const {
    const UserMailData* data = Data();
    return data && data->HasMailData(mailId);
}

bool ModuleMail::IsReadMail(int mailId) const {
    const UserMailData* data = Data();
    return data && data->IsReadMail(mailId);
}

bool ModuleMail::CheckEarnReward(int mailId) const {
    const UserMailData* data = Data();
    return data && data->CheckEarnReward(mailId);
}

void ModuleMail::AddMail(std::shared_ptr<SerializeMailData> mail) {
    UserMailData* data = Data();
    if (!data) return;
    data->AddMail(std::move(mail));
    data->CheckActiveMailData();
    SortMail();
}

void ModuleMail::SortMail() {
    if (UserMailData* data = Data()) data->Sort();
    RefreshMail.Emit();
}

void ModuleMail::WatchMail(int mailId) {
    UserMailData* data = Data();
    if (!data || !data->HasMailData(mailId)) {
        SRLog::LogErrorFormat("{} Mail with ID {} does not exist.", ModuleName, mailId);
        return;
    }
    data->WatchMail(mailId);
    SortMail();
}

void ModuleMail::MarkClaimedAtServer(int mailId) {
    UserMailData* data = Data();
    if (!data || !data->HasMailData(mailId)) return;
    data->WatchMail(mailId);
    if (data->HasReward(*data->MailDictionary.at(mailId))) data->CompleteEarnMail(mailId);
    SortMail();
}

void ModuleMail::EarnReward(int mailId, std::function<void()> onSuccess) {
    UserMailData* data = Data();
    const auto* found = data ? FindValue(data->MailDictionary, mailId) : nullptr;
    if (!found || !*found) {
        SRLog::LogErrorFormat("{} Mail with ID {} does not exist.", ModuleName, mailId);
        return;
    }
    const std::shared_ptr<SerializeMailData> mail = *found;
    const bool canEarn = data->EarnReward(mailId);
    SortMail();
    if (!canEarn) return;
    _mailBoxRewardController->AddMailReward(
        *mail, [this, &onSuccess](const SerializeMailData& granted) { OnEarnSuccess(granted, onSuccess); },
        [this](const SerializeMailData& refused, const SerializeMailData::MailItemData& item) {
            OnEarnFail(refused, item);
        });
}

void ModuleMail::OnEarnSuccess(const SerializeMailData& mail, const std::function<void()>& onSuccess) {
    UserMailData* data = Data();
    if (!data) return;
    data->WatchMail(mail.MailID);
    data->CompleteEarnMail(mail.MailID);
    data->Sort();
    // The goods, the claimed mark and the note that the server is still to hear of it reach the disk together before
    // the server is told. A save that did not hold tells the server nothing yet: the claim stays made here, and once a
    // save holds it with the note, the next mail list or return to the main camp tells the server.
    SupportStore::Add(UntoldClaimsKey, mail.MailID);
    const bool saved = Global::DataMgr().SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD);
    AppEventManager& events = AppEventManager::Instance();
    events.SendMailPostReward(mail.MailID, mail.MessageData.en.Title);
    if (mail.MailType == TriggerMailType) events.SendMailTriggerOpen(mail);
    if (saved) {
        TellServerOfClaim(mail.MailID);
    } else {
        _claimsUnsaved.insert(mail.MailID);
        SRLog::LogErrorFormat("{} The save after mail {} failed; the server is not told of the claim", ModuleName,
                              mail.MailID);
    }
    RefreshMail.Emit();
    if (onSuccess) onSuccess();
}

void ModuleMail::TellServerOfClaim(int mailId) {
    NetworkManager::Instance().MailEarnReward(
        mailId, {this, [mailId] { SupportStore::Remove(UntoldClaimsKey, mailId); }},
        {this, [mailId](ServerError error) {
             if (error == ServerError::INVALID_PARAMETER) {
                 // The server refuses the mail itself (it no longer has it): no later report could get through.
                 SRLog::LogErrorFormat("{} The server refuses the claim of mail {} ({}); it is not reported again",
                                       ModuleName, mailId, error);
                 SupportStore::Remove(UntoldClaimsKey, mailId);
                 return;
             }
             SRLog::LogErrorFormat("{} The claim of mail {} did not reach the server ({}); it goes again later",
                                   ModuleName, mailId, error);
         }});
}

void ModuleMail::OnEarnFail(const SerializeMailData& mail, const SerializeMailData::MailItemData& refused) {
    SRLog::LogErrorFormat("{} Earned fail for mail ID: {}", ModuleName, mail.MailID);
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
    // A card pack opens only in the card album, which is shut between its seasons: the words say so, and that the
    // mail keeps the pack until one begins, rather than leave the player to guess. A pack refused while a season
    // runs is refused for another reason, which those words would misname.
    const bool albumShut =
        static_cast<E_CsInfoType>(refused.item_type) == E_CsInfoType::LUMORACOLLECTION && !Mail::IsCardSeasonOpen();
    ToastMessage::CheckActiveAndShow(albumShut ? ToastMessageType::CardAlbumClosed
                                               : ToastMessageType::RewardUnavailable);
    AppEventManager::Instance().SendMailFailReceivePostReward(mail.MailID, mail.MessageData.en.Title);
}

SerializeMailData::MailMessageCellData ModuleMail::GetCellTextData(
    const SerializeMailData::MailMessageData& messageData) {
    const SerializeMailData::MailMessageCellData* chosen = &messageData.en;
    switch (Global::LocalizationMgr().GetCurrentLanguage()) {
        case SystemLanguage::French: chosen = &messageData.fr; break;
        case SystemLanguage::German: chosen = &messageData.de; break;
        case SystemLanguage::Italian: chosen = &messageData.it; break;
        case SystemLanguage::Japanese: chosen = &messageData.ja; break;
        case SystemLanguage::Korean: chosen = &messageData.ko; break;
        case SystemLanguage::Russian: chosen = &messageData.ru; break;
        case SystemLanguage::Spanish: chosen = &messageData.es; break;
        case SystemLanguage::ChineseSimplified: chosen = &messageData.zh_hans; break;
        case SystemLanguage::ChineseTraditional: chosen = &messageData.zh_hant; break;
        default: break;
    }
    if (chosen->Title.empty() && chosen->Content.empty()) return messageData.en;
    return *chosen;
}
