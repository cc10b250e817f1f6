/*
 * Draws the mailbox popup: a recycled list of mails and, in its place, the opened mail with its
 * rewards. A pressed row hands its mail to PopupMailBox::OnClickCell, which fills the context
 * panel and remembers the mail; the confirm button then either claims it or returns to the list. A
 * claim asks the server first and lets the mail module pay if the server has not. The popup, its
 * rows and the claim reach the mail module through Mailbox(), which can be null.
 */
#include "rewards/mail/MailBoxScreens.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "analytics/AppEventManager.h"
#include "analytics/FunnelSteps.h"
#include "analytics/UserEngagementEvent.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "net/NetworkManager.h"
#include "rewards/E_CsInfoType.h"
#include "rewards/mail/MailRewards.h"
#include "rewards/mail/MailTriggerController.h"
#include "rewards/mail/ModuleMail.h"

// Templates name them without their namespace.
[[maybe_unused]] static const bool MailComponentsAreRegistered =
    ComponentRegistry::Add("MailContextReward", &MakeComponent<Mail::MailContextReward>) &&
    ComponentRegistry::Add("MailBoxCell", &MakeComponent<Mail::MailBoxCell>) &&
    ComponentRegistry::Add("PopupMailBox", &MakeComponent<Mail::PopupMailBox>);

namespace Mail {

namespace {

// String IDs for the label of the one confirm button, which claims while rewards are open and
// otherwise closes the mail.
constexpr int ConfirmClaim = 500079;
constexpr int ConfirmClose = 500002;
/// "With the diamonds come these goods, in bubbles over the island: {0}."
constexpr int PackGoodsText = 512089;
// Counted in UTF-16 units, not in bytes or visible characters.
constexpr size_t CutOffLength = 22;

// Null while no camp engine exists. It is fetched anew at each use instead of being stored, so
// callers have to test it.
ModuleMail* Mailbox() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_Mail() : nullptr;
}

/// The number of UTF-16 units of a UTF-8 text, and where the first `units` of them end.
size_t Utf8PrefixOfUnits(const std::string& text, size_t units, size_t* total) {
    size_t count = 0;
    size_t cut = text.size();
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the character, which lets the loop step over whole
        // characters. This relies on valid UTF-8 input.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A character of four bytes takes a surrogate pair in UTF-16, hence two units; shorter
        // ones take one.
        const size_t weight = length == 4 ? 2 : 1;
        // The first character that would pass the limit fixes the cut, and text.size() stands for
        // no cut yet. With a limit of 22, 21 plain letters followed by an emoji give 21 + 2 = 23,
        // so the cut falls before the emoji and never splits it. The loop runs on to get the
        // total.
        if (count + weight > units && cut == text.size()) cut = i;
        count += weight;
        i += length;
    }
    *total = count;
    return cut;
}

}  // namespace

// One reward.

void MailContextReward::Bind() {
    _check = Require("check");
    _icon = Require<Image>("icon");
    // May be missing from a template; SetData picks the label and the number to show by its
    // presence.
    _textIcon = Optional<Label>("textIcon");
    _textCount = Require<Label>("textCount");
    _containers = Require("containers");
    _lands = Require("lands");
    _gachas = Require("gachas");
}

// Also stores the kind in _type, which SetData reads afterwards. False for the two kinds drawn
// with a plain icon, true for those that have a picture of their own under containers.
bool MailContextReward::CheckAnotherSet(int kind) {
    _type = kind;
    return kind != static_cast<int>(E_CsInfoType::OBJECT) && kind != static_cast<int>(E_CsInfoType::CREATURE);
}

// Builds the child's name from prefix and key, so kind 7 is looked up as "kind7" under containers.
// A prefix other than "kind" or "land" searches the gachas. The handle is empty when no such child
// exists.
Handle<SceneObject> MailContextReward::Picture(std::string_view prefix, int key) const {
    const SceneObject& parent = prefix == "kind" ? *_containers : prefix == "land" ? *_lands : *_gachas;
    return parent.FindDescendant(fmt::format("{}{}", prefix, key));
}

// Slots are reused from mail to mail, so the pictures of the previous reward have to go before a
// new one is shown.
void MailContextReward::HideAll() {
    for (SceneObject* parent : {_containers.Get(), _lands.Get(), _gachas.Get()}) {
        for (SceneObject* child : parent->Children()) child->SetActive(false);
    }
    _landObject = {};
}

void MailContextReward::SetData(const SerializeMailData::MailItemData& data, int count, bool isEarned) {
    _data = data;
    _check->SetActive(isEarned);
    if (!CheckAnotherSet(data.item_type)) {
        HideAll();
        _icon->Object().SetActive(true);
        if (const auto sprite = IconManager::Instance().TryGetIconImage(data.item_index, false))
            _icon->SetSprite(*sprite);
        // A slot with textIcon shows the count passed in by the popup, not the item's own: for a
        // mail of six items OnClickCell passes 6 - 4 = 2 and the label reads "+2".
        if (_textIcon) {
            _textIcon->SetText(fmt::format("+{}", count));
        } else {
            _textCount->SetText(fmt::format("+{}", data.item_count));
        }
        return;
    }
    const Handle<SceneObject> picture = Picture("kind", _type);
    if (!picture) {
        SRLog::LogErrorFormat("[Mail Context Reward] Not Set container {}", _type);
        return;
    }
    HideAll();
    _icon->Object().SetActive(false);
    picture->SetActive(true);
    // Cleared first so that a branch that finds no data leaves the label blank instead of showing
    // the number of an earlier mail.
    _textCount->SetText({});
    const std::string plusCount = fmt::format("+{}", data.item_count);
    switch (static_cast<E_CsInfoType>(_type)) {
        case E_CsInfoType::DIAMONDPACK:
            // The number shown comes from the shop spec, not from item_count: a spec with 500
            // diamonds reads "+500".
            if (const auto spec = Global::SpecMgr().TryGetDiamonShopSpec(data.item_index)) {
                _textCount->SetText(fmt::format("+{}", spec->DiamondCount));
            } else {
                SRLog::LogErrorFormat("[Mail Context Reward] Not found diamond shop data {}", data.item_index);
            }
            break;
        case E_CsInfoType::PREMIUMLAND:
            // Two pictures are active together here: the one of the kind, switched on above, and
            // the one of this particular land.
            _landObject = Picture("land", data.item_index);
            if (_landObject) {
                _landObject->SetActive(true);
                _textCount->SetText("+1");
            } else {
                SRLog::LogErrorFormat("[Mail Context Reward] Not found land data {}", data.item_index);
            }
            break;
        case E_CsInfoType::FIREFLYBOX:
        case E_CsInfoType::EVENT_UNLOCK_AREA:
        case E_CsInfoType::CREATURE_PREMIUMLAND: _textCount->SetText("+1"); break;
        case E_CsInfoType::GACHACURRENCY:
            // The picture is keyed by the event type derived from the index, so different indexes
            // of one type share a picture.
            _landObject = Picture("gacha", GetGachaEventType(data.item_index));
            if (_landObject) {
                _landObject->SetActive(true);
                _textCount->SetText(plusCount);
            } else {
                SRLog::LogErrorFormat("[Mail Context Reward] Not found land data {}", data.item_index);
            }
            break;
        case E_CsInfoType::LUMORACOLLECTION:
            // The card's image sits inside the picture of the kind. If the sprite or the cardIcon
            // child is missing, the image is left alone and the count still appears.
            if (const auto sprite = IconManager::Instance().TryGetIconImage(data.item_index, false)) {
                if (const auto cardIcon = picture->FindDescendant("cardIcon")) {
                    cardIcon->GetComponent<Image>()->SetSprite(*sprite);
                }
            }
            _textCount->SetText(plusCount);
            break;
        case E_CsInfoType::EVENT_OBJECT:
        case E_CsInfoType::CREATURE_OBJECT:
        case E_CsInfoType::ANCIENT_TEMPLE: _textCount->SetText(plusCount); break;
        default: break;
    }
}

// One row.

void MailBoxCell::Bind() {
    for (size_t i = 0; i < _thumbnailArr.size(); ++i) _thumbnailArr[i] = Require(fmt::format("thumbnail{}", i));
    // In the pairs of backgrounds, titles and contexts, index 0 is the look of a read mail and
    // index 1 that of a new one; SetData relies on this order.
    for (size_t i = 0; i < _bgArr.size(); ++i) _bgArr[i] = Require(fmt::format("bg{}", i));
    for (size_t i = 0; i < _textTitleArr.size(); ++i) {
        _textTitleArr[i] = Require<Label>(fmt::format("title{}", i));
        _textContextArr[i] = Require<Label>(fmt::format("context{}", i));
    }
    _reward = Require("reward");
    _check = Require("reward/check");
    // Connected once, though the row is refilled for different mails. The handler therefore reads
    // _data at the time of the press and ignores a row without a mail.
    Require<Button>("buttonShow")->OnClick.Add(this, [this] {
        if (_onClickCell && _data) _onClickCell(_data);
    });
}

// A text of 22 units comes back whole; one of 23 plain letters becomes its first 22 and three
// dots, which makes 25 characters.
std::string MailBoxCell::GetCutOffText(const std::string& text) {
    size_t total = 0;
    const size_t cut = Utf8PrefixOfUnits(text, CutOffLength, &total);
    if (total <= CutOffLength) return text;
    return text.substr(0, cut) + "...";
}

void MailBoxCell::SetData(std::shared_ptr<SerializeMailData> mail, OnClick onClickCell) {
    _data = std::move(mail);
    _onClickCell = std::move(onClickCell);
    // An empty mail is stored before the return, so a press on this row does nothing.
    if (!_data) return;
    ModuleMail* mailbox = Mailbox();
    // Without a mail module the mail counts as new.
    _isNew = !(mailbox && mailbox->IsReadMail(_data->MailID));
    const auto text = ModuleMail::GetCellTextData(_data->MessageData);
    _bgArr[0]->SetActive(!_isNew);
    _bgArr[1]->SetActive(_isNew);
    // Types 3 and 2 map to thumbnails 2 and 1; any other type falls back to thumbnail 0.
    const size_t thumbnail = _data->ThumbnailType == 3 ? 2 : _data->ThumbnailType == 2 ? 1 : 0;
    for (size_t i = 0; i < _thumbnailArr.size(); ++i) _thumbnailArr[i]->SetActive(i == thumbnail);
    _textTitleArr[0]->Object().SetActive(!_isNew);
    _textTitleArr[1]->Object().SetActive(_isNew);
    _textContextArr[0]->Object().SetActive(!_isNew);
    _textContextArr[1]->Object().SetActive(_isNew);
    // Both variants get the text, whichever is visible, so neither keeps the words of the row's
    // previous mail.
    for (size_t i = 0; i < 2; ++i) {
        _textTitleArr[i]->SetText(GetCutOffText(text.Title));
        _textContextArr[i]->SetText(GetCutOffText(text.Content));
    }
    const bool hasReward = UserMailData::HasReward(*_data);
    _reward->SetActive(hasReward);
    // The check follows the read state. OnClickCell does not call WatchMail for a mail with
    // rewards, so opening such a mail does not mark it that way.
    if (hasReward) _check->SetActive(!_isNew);
}

// The popup.

void PopupMailBox::Bind() {
    _box = Require("box");
    _empty = Require("empty");
    _context = Require("context");
    _textTitle = Require<Label>("context/textTitle");
    _textContext = Require<Label>("context/well/textContext");
    for (size_t i = 0; i < _rewardArr.size(); ++i) {
        _rewardArr[i] = Require<MailContextReward>(fmt::format("context/rewards/reward{}", i));
    }
    _textPackGoods = Require<Label>("context/textPackGoods");
    _buttonConfirm = BindButton("context/buttonConfirm", &PopupMailBox::OnClickConfirm);
    _textConfirm = Require<LocalizationText>("context/buttonConfirm/label");
    _decorations = Require("context/decorations");
    _scrollView = Require<RecyclingList>("box/mails/list");
    _cellTemplate = Require<MailBoxCell>("MailBoxCell");
    // Set once _cellTemplate is bound, because GetCellView dereferences the template when the list
    // asks for rows.
    _scrollView->SetSource(this);
}

void PopupMailBox::CorvantaAwake() {
    SetContents(true);
    // New mail data redraws the list but does not switch panels, so a mail that is being read
    // stays open.
    if (ModuleMail* mailbox = Mailbox()) mailbox->RefreshMail.Add(this, [this] { Reload(); });
    EventManager::AddEventListener(this, &PopupMailBox::OnChangeCampType);
}

void PopupMailBox::Show() {
    AbstractPopup::Show();
    AppEventManager::Instance().SendTutorialFTUE(FtueType::FTUE_42);
    // Sorting comes before Reload because rows are fetched by their index in the module's list.
    if (ModuleMail* mailbox = Mailbox()) mailbox->SortMail();
    HideDecorations();
    Reload();
    // Returns to the list even if the popup was last closed on an opened mail.
    SetContents(true);
}

void PopupMailBox::Hide() {
    AbstractPopup::Hide();
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
}

void PopupMailBox::OnChangeCampType(const CampChangeEvent& event) {
    // The test for a hidden popup keeps a change of camp from playing Hide's sound when nothing is
    // on screen.
    if (event.campType != eCampType::MAIN && !IsHide()) Hide();
}

// The empty notice is worked out again here because the number of mails may have changed since the
// panels were last switched.
void PopupMailBox::Reload() {
    _scrollView->ReloadData();
    const ModuleMail* mailbox = Mailbox();
    _empty->SetActive(!mailbox || mailbox->GetMailCount() == 0);
}

int PopupMailBox::GetNumberOfCells(RecyclingList& /*list*/) {
    const ModuleMail* mailbox = Mailbox();
    return mailbox ? mailbox->GetMailCount() : 0;
}

float PopupMailBox::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return CellSize;
}

// Row and mail are paired by dataIndex alone. The row gets a shared pointer to its mail and a
// callback that leads back to OnClickCell.
Handle<ListCell> PopupMailBox::GetCellView(RecyclingList& list, int dataIndex) {
    ModuleMail* mailbox = Mailbox();
    if (!mailbox) return {};
    MailBoxCell& cell = list.TakeCell(*_cellTemplate);
    cell.SetData(mailbox->GetMailData(dataIndex),
                 [this](std::shared_ptr<SerializeMailData> mail) { OnClickCell(std::move(mail)); });
    return cell;
}

// The list and the opened mail are never shown together; switching one on switches the other off.
void PopupMailBox::SetContents(bool isActiveBox) {
    _box->SetActive(isActiveBox);
    _context->SetActive(!isActiveBox);
    const ModuleMail* mailbox = Mailbox();
    _empty->SetActive(!mailbox || mailbox->GetMailCount() == 0);
}

void PopupMailBox::OnClickCell(std::shared_ptr<SerializeMailData> mail) {
    ModuleMail* mailbox = Mailbox();
    if (!mail || !mailbox) return;
    Global::SoundMgr().PlayTap();
    // Held as a shared pointer, so the mail stays alive for OnClickConfirm even if the module's
    // list changes meanwhile.
    _currentMailData = mail;
    UserEngagementEvent::ParameterAction = EngagementActionType::Mail_Open;
    const auto text = ModuleMail::GetCellTextData(mail->MessageData);
    _textTitle->SetText(text.Title);
    _textContext->SetText(text.Content);
    const bool claimed = mailbox->CheckEarnReward(mail->MailID);
    // The slots are hidden first because the previous mail may have filled more of them than this
    // one will.
    for (auto& slot : _rewardArr) slot->Object().SetActive(false);
    const int count = static_cast<int>(mail->Items.size()) - 4;
    // Bounded by both sizes: a short mail leaves slots hidden, and items beyond the last slot are
    // not drawn.
    for (size_t i = 0; i < _rewardArr.size() && i < mail->Items.size(); ++i) {
        _rewardArr[i]->SetData(mail->Items[i], count, claimed);
        _rewardArr[i]->Object().SetActive(true);
    }
    ShowPackGoods(*mail);
    SetMailCellDeco(*mail);
    // OnClickConfirm repeats this test to decide what a press does, so the two conditions have to
    // stay alike.
    _textConfirm->SetStringID(UserMailData::HasReward(*mail) && !claimed ? ConfirmClaim : ConfirmClose);
    SetContents(false);
    // The English title is sent whatever language the player reads, which keeps one mail under one
    // name in the analytics.
    AppEventManager::Instance().SendMailReadMail(mail->MailID, mail->MessageData.en.Title);
    // A mail without rewards has nothing to claim, so opening it is what marks it. The row shows
    // the change at the next reload.
    if (!UserMailData::HasReward(*mail)) mailbox->WatchMail(mail->MailID);
}

// Collects the goods of the mail's diamond packs and skips packs with no spec or no named goods.
// Two packs that name "A" and "B" fill the placeholder with "A, B"; if nothing is collected the
// label is hidden.
void PopupMailBox::ShowPackGoods(const SerializeMailData& mail) {
    std::vector<std::string> goods;
    for (const SerializeMailData::MailItemData& item : mail.Items) {
        if (item.item_type != static_cast<int>(E_CsInfoType::DIAMONDPACK)) continue;
        const auto spec = Global::SpecMgr().TryGetDiamonShopSpec(item.item_index);
        if (!spec) continue;
        if (std::string names = spec->GoodsByName(); !names.empty()) goods.push_back(std::move(names));
    }
    _textPackGoods->Object().SetActive(!goods.empty());
    if (!goods.empty()) {
        _textPackGoods->SetText(
            Text::Format(Utils::GetLocalString(PackGoodsText), fmt::to_string(fmt::join(goods, ", "))));
    }
}

// Decorations sit two levels deep, in groups by filter type. Only the inner ones are switched off;
// the groups keep their state, so showing one decoration later takes a single call.
void PopupMailBox::HideDecorations() {
    for (SceneObject* group : _decorations->Children()) {
        for (SceneObject* deco : group->Children()) deco->SetActive(false);
    }
}

// Picks the decoration from the mail's ChestEvent_Concept rule: its type names the group and its
// value the child, so "3" leads to "deco3". With several such rules the last one wins, and a value
// that is not a number ends the search with no decoration shown.
void PopupMailBox::SetMailCellDeco(const SerializeMailData& mail) {
    HideDecorations();
    if (mail.FilterData.empty()) return;
    int filterType = static_cast<int>(MailFilterType::None);
    int value = 0;
    for (const auto& filter : mail.FilterData) {
        if (filter.rule_type != static_cast<int>(MailFilterType::ChestEvent_Concept)) continue;
        const auto parsed = Text::TryParse<int>(filter.rule_value);
        if (!parsed) {
            SRLog::LogErrorFormat("[MailBox] Invalid Filter Data Value: {} for Filter Type: {}", filter.rule_value,
                                  filter.rule_type);
            return;
        }
        filterType = filter.rule_type;
        value = *parsed;
    }
    const Handle<SceneObject> group = _decorations->FindDescendant(fmt::format("filter{}", filterType));
    if (!group) {
        SRLog::LogErrorFormat("[MailBox] No Deco Type Dictionary for Filter Type: {}", filterType);
        return;
    }
    const Handle<SceneObject> deco = group->FindDescendant(fmt::format("deco{}", value));
    if (!deco) {
        SRLog::LogErrorFormat("[MailBox] No Deco for value {} of Filter Type: {}", value, filterType);
        return;
    }
    deco->SetActive(true);
    Log::Info("[MailBox] Deco Active {} - {}", filterType, value);
}

// One button serves both uses. The claim state is read again at the press, since it may have
// changed after the label was set.
void PopupMailBox::OnClickConfirm() {
    HideDecorations();
    ModuleMail* mailbox = Mailbox();
    if (_currentMailData && mailbox && UserMailData::HasReward(*_currentMailData) &&
        !mailbox->CheckEarnReward(_currentMailData->MailID)) {
        EarnReward();
        return;
    }
    Global::SoundMgr().PlayTap();
    // Redraws the rows before the list returns, so that a mail just read no longer looks new.
    Reload();
    SetContents(true);
}

// Needs _currentMailData to be set, which OnClickConfirm has checked. When the device is offline
// or the request fails, a toast appears and the mail stays open and unclaimed, so the player can
// press again.
void PopupMailBox::EarnReward() {
    if (!NetworkManager::Instance().IsNetworkOn()) {
        ToastMessage::Show(ToastMessageType::DisConnectionInternet);
        return;
    }
    // Copied because the reply comes later, when _currentMailData may already be another mail.
    const int mailId = _currentMailData->MailID;
    NetworkManager::Instance().MailCheckReward(
        mailId,
        {this,
         [this, mailId](bool isClaimed) {
             // Looked up again, since the camp engine may have gone while the request was under
             // way.
             ModuleMail* mailbox = Mailbox();
             if (!mailbox) return;
             if (isClaimed) {
                 // The server paid it already, on this device or another: it counts as claimed here too.
                 mailbox->MarkClaimedAtServer(mailId);
             } else {
                 // The sound is left to the module's callback, while the list returns below
                 // without waiting for it.
                 mailbox->EarnReward(mailId,
                                     [] { Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_easter_progress_complete); });
             }
             Reload();
             SetContents(true);
         }},
        {this, [](NetworkManager::E_Error) { ToastMessage::Show(ToastMessageType::DisConnectionInternet); }});
}

}  // namespace Mail
