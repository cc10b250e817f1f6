#include "rewards/support/EventCouponManager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConfig.h"
#include "engine/routines/Routine.h"
#include "net/NetworkManager.h"
#include "rewards/support/PopupUserissue.h"
#include "rewards/support/SupportStore.h"
#include "rewards/support/UserCsManager.h"
#include "save/DataManager.h"
#include "save/SaveOrigin.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"

namespace {

Routine ShowAtEndOfFrame(Callback<> show) {
    co_await NextFrame();
    show();
}

std::string Encode(const std::vector<EventCouponReward>& list) {
    std::string text;
    for (const EventCouponReward& reward : list) {
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : ";", reward.r_type, reward.r_idx, reward.r_cnt);
    }
    return text;
}

/// The answers by which the server has surely given nothing for the coupon sent; after any other failure it may have
/// spent it.
bool IsRefusal(ServerError error) {
    return error == ServerError::EVENT_COUPON_NOT_COUPON || error == ServerError::EVENT_COUPON_DUPLICATE_COUPON;
}

/// The screen stays covered while coupons are asked for again before a transfer key: the key waits for their answers,
/// and a second tap meanwhile would send it twice.
enum class CouponCover { ASKING_AGAIN };
constexpr float CoverIconDelaySeconds = 0.5f;

/// A mark of its own for each coupon sent, drawn outside the game's seeded randomness.
std::string NewAsk() {
    constexpr std::size_t AskBytes = 8;
    return Crypto::ToHex(Crypto::SecureRandomBytes(AskBytes));
}

/// A coupon sent whose answer has not reached the save.
struct Note {
    /// The mark of its request; empty in a note of an earlier version of the game.
    std::string ask;
    std::string coupon;
    /// The account that sent it; none in a note of an earlier version, or of a coupon sent before any login.
    std::optional<int> account;
};

/// A note is the request's mark, with `@` and the account that sent it where there was one, a blank, then the coupon
/// as typed; a line each.
constexpr char NoteSeparator = ' ';
constexpr char AccountSeparator = '@';
constexpr char NotesSeparator = '\n';

std::optional<int> CurrentAccount() {
    const int uid = GameConfig::QX_UID;
    return GameConfig::NamesAnAccount(uid) ? std::optional(uid) : std::nullopt;
}

Note ReadNote(const std::string& line) {
    const std::size_t split = line.find(NoteSeparator);
    if (split == std::string::npos) return {{}, line, std::nullopt};
    Note note{line.substr(0, split), line.substr(split + 1), std::nullopt};
    if (const std::size_t at = note.ask.find(AccountSeparator); at != std::string::npos) {
        note.account = Text::TryParse<int>(note.ask.substr(at + 1));
        note.ask.resize(at);
    }
    return note;
}

std::string WrittenNote(const Note& note) {
    if (note.ask.empty()) return note.coupon;
    const std::string account = note.account ? fmt::format("{}{}", AccountSeparator, *note.account) : "";
    return fmt::format("{}{}{}{}", note.ask, account, NoteSeparator, note.coupon);
}

std::vector<Note> ReadNotes() {
    std::vector<Note> notes;
    const std::optional<std::string> text = SupportStore::Text(EventCouponManager::AskedKey);
    if (!text) return notes;
    for (const std::string& line : Text::Split(*text, NotesSeparator)) {
        if (!line.empty()) notes.push_back(ReadNote(line));
    }
    return notes;
}

/// The notes that may be asked again now. After a transfer key the state here may still be the one that another
/// account played: a coupon that it sent is that account's, and asked again under this one it would be spent by this
/// one. Its note waits for its own account, also through a start without a login, whose requests go under whoever logs
/// in next.
std::vector<Note> NotesOfThisAccount() {
    const std::optional<int> account = CurrentAccount();
    std::vector<Note> notes = ReadNotes();
    const auto others =
        std::ranges::remove_if(notes, [&](const Note& note) { return note.account && note.account != account; });
    if (!others.empty()) Log::Info("[EventCoupon] A coupon sent by another account is not asked again under this one");
    notes.erase(others.begin(), others.end());
    return notes;
}

void WriteNotes(const std::vector<Note>& notes) {
    if (notes.empty()) return SupportStore::Erase(EventCouponManager::AskedKey);
    std::string text;
    for (const Note& note : notes) {
        if (!text.empty()) text += NotesSeparator;
        text += WrittenNote(note);
    }
    SupportStore::SetText(EventCouponManager::AskedKey, std::move(text));
}

/// Takes out the note of the request marked `ask`, if it waits.
std::optional<Note> TakeNote(std::string_view ask, std::string_view coupon = {}) {
    std::vector<Note> notes = ReadNotes();
    const auto found = std::ranges::find_if(
        notes, [&](const Note& note) { return note.ask == ask && (coupon.empty() || note.coupon == coupon); });
    if (found == notes.end()) return std::nullopt;
    Note note = *found;
    notes.erase(found);
    WriteNotes(notes);
    return note;
}

/// How many marks of paid requests the save keeps. A request is asked again only from a copy of the save a little
/// older than the one that holds its rewards, while its confirm has not reached the server.
constexpr std::size_t MostPaidMarks = 64;

std::vector<std::string> PaidMarks() {
    const std::optional<std::string> text = SupportStore::Text(EventCouponManager::PaidKey);
    std::vector<std::string> marks = text ? Text::Split(*text, NotesSeparator) : std::vector<std::string>();
    std::erase(marks, std::string());
    return marks;
}

bool IsPaid(std::string_view ask) {
    const std::vector<std::string> marks = PaidMarks();
    return std::ranges::find(marks, ask) != marks.end();
}

void MarkPaid(const std::string& ask) {
    std::vector<std::string> marks = PaidMarks();
    marks.push_back(ask);
    const std::size_t dropped = marks.size() - std::min(marks.size(), MostPaidMarks);
    std::string text;
    for (const std::string& mark : marks | std::views::drop(dropped)) {
        if (!text.empty()) text += NotesSeparator;
        text += mark;
    }
    SupportStore::SetText(EventCouponManager::PaidKey, std::move(text));
}

bool Save() {
    DataManager* data = Global::Find<DataManager>();
    return data && data->SaveAll(eSaveOrigin::SAVE_GET_CS_REWARD);
}

std::vector<EventCouponReward> Decode(const std::string& text) {
    std::vector<EventCouponReward> list;
    for (const std::string& entry : Text::Split(text, ';')) {
        const std::vector<std::string> parts = Text::Split(entry, ':');
        const auto type = parts.size() == 3 ? Text::TryParse<int>(parts[0]) : std::nullopt;
        const auto index = parts.size() == 3 ? Text::TryParse<int>(parts[1]) : std::nullopt;
        const auto count = parts.size() == 3 ? Text::TryParse<int>(parts[2]) : std::nullopt;
        if (!type || !index || !count) {
            SRLog::LogErrorFormat("[EventCoupon] A waiting reward cannot be read: {}", entry);
            continue;
        }
        list.push_back({*type, *index, *count});
    }
    return list;
}

}  // namespace

void EventCouponManager::Initialize() {
    _isLoaded = true;
    // This manager outlives a restart but the state it served may not: a cloud copy taken in has its own rewards
    // waiting, and those that the state it replaced still held in memory are not its to hand out.
    const std::optional<std::string> stored = SupportStore::Text(PendingKey);
    listCouponInfo = stored ? Decode(*stored) : std::vector<EventCouponReward>();
    _granted = 0;
    // The support entries share the popup and come first; their last result shows the coupons.
    if (!listCouponInfo.empty() && !UserCsManager::Instance().HasCsInfoList()) CheckCouponInfo();
    for (const Note& note : NotesOfThisAccount()) {
        Log::Info("[EventCoupon] The answer to a coupon sent was lost; it is asked again");
        Send(note.coupon, note.ask, true,
             {_life,
              [this] {
                  if (!UserCsManager::Instance().HasCsInfoList()) CheckCouponInfo();
              }},
             {});
    }
}

void EventCouponManager::AskAgain(Callback<std::optional<ServerError>> settled) {
    const std::vector<Note> notes = NotesOfThisAccount();
    if (notes.empty()) return settled(std::nullopt);
    struct Waiting {
        std::size_t left;
        std::optional<ServerError> failure;
        Callback<std::optional<ServerError>> settled;
    };
    const auto waiting = std::make_shared<Waiting>(Waiting{notes.size(), std::nullopt, std::move(settled)});
    CoverManager& cover = CoverManager::Instance();
    cover.ShowDelay(CouponCover::ASKING_AGAIN, true, CoverIconDelaySeconds);
    const auto answered = [waiting, cover = Handle<CoverManager>(&cover)](std::optional<ServerError> failure) {
        if (!waiting->failure) waiting->failure = failure;
        if (--waiting->left != 0) return;
        if (cover) cover->Hide(CouponCover::ASKING_AGAIN);
        waiting->settled(waiting->failure);
    };
    for (const Note& note : notes) {
        Log::Info("[EventCoupon] A coupon whose answer was lost is asked again before the device changes account");
        // A refusal drops the note: nothing is left to ask for.
        Send(note.coupon, note.ask, true, {_life, [answered] { answered(std::nullopt); }},
             {_life,
              [answered](ServerError error) { answered(IsRefusal(error) ? std::nullopt : std::optional(error)); }});
    }
}

void EventCouponManager::Redeem(const std::string& coupon, Callback<> onSuccess, Callback<ServerError> onFail) {
    const std::string ask = NewAsk();
    // Beside those of coupons whose answers are still on their way.
    std::vector<Note> notes = ReadNotes();
    notes.push_back({ask, coupon, CurrentAccount()});
    WriteNotes(notes);
    if (!Save()) {
        // Without its note on the disk, a coupon that the server spends is lost to a death before its rewards are
        // saved: nothing would ask for it again.
        TakeNote(ask, coupon);
        SRLog::LogError("[EventCoupon] The coupon is not sent: the game could not save its note");
        return onFail(ServerError::NOT_SAVED);
    }
    Send(coupon, ask, false, std::move(onSuccess), std::move(onFail));
}

void EventCouponManager::Send(const std::string& coupon, const std::string& ask, bool resume, Callback<> onSuccess,
                              Callback<ServerError> onFail) {
    if (!ask.empty()) _sent[ask] = coupon;
    // The note goes whatever became of the popup that sent it.
    NetworkManager::DelegateOnFail refused{_life, [ask, coupon, onFail = std::move(onFail)](ServerError error) {
                                               if (IsRefusal(error)) TakeNote(ask, coupon);
                                               onFail(error);
                                           }};
    NetworkManager& net = NetworkManager::Instance();
    if (resume) {
        net.ResumeEventCoupon(coupon, ask, std::move(onSuccess), std::move(refused));
    } else {
        net.EventCoupon(coupon, ask, std::move(onSuccess), std::move(refused));
    }
}

void EventCouponManager::SetCouponInfoList(const std::vector<EventCouponReward>& list, const std::string& ask) {
    // The server has spent the coupon; what it gave must outlive a quit or a crash before the claim, and its note
    // leaves in the same save. Two answers to one request, as when a start asks again before the first came back,
    // are paid once. One whose note has gone while it was on its way, as when a cloud copy took the place of the
    // state, is paid into the state that stands: no note is left to ask for it again.
    // And a state that already holds what the request gave, as a copy of a later save does, takes nothing more.
    const std::optional<Note> note = TakeNote(ask);
    const auto sent = _sent.extract(ask);
    if (!ask.empty() && !note && !sent) return Log::Info("[EventCoupon] An answer to a coupon already taken is left");
    const std::string coupon = note ? note->coupon : sent ? sent.mapped() : std::string();
    const bool isHeld = !ask.empty() && IsPaid(ask);
    if (isHeld) {
        Log::Info("[EventCoupon] An answer whose rewards the state holds already is left");
    } else {
        FollowStoredList();
        listCouponInfo.insert(listCouponInfo.end(), list.begin(), list.end());
        StorePending({listCouponInfo.begin() + _granted, listCouponInfo.end()});
        if (list.empty() && !note && !sent) return;
        if (!ask.empty()) MarkPaid(ask);
    }
    if (Save() && !ask.empty()) NetworkManager::Instance().ConfirmEventCoupon(coupon, ask);
}

void EventCouponManager::FollowStoredList() {
    // A cloud copy taken in replaces the state a few frames before the restart, and an answer can land in between:
    // the list kept here is then that of the state replaced, and writing it into the copy would drop the copy's own
    // waiting rewards and hand out again those that it holds granted.
    const std::optional<std::string> stored = SupportStore::Text(PendingKey);
    const std::vector<EventCouponReward> inState = stored ? Decode(*stored) : std::vector<EventCouponReward>();
    const auto unclaimed = listCouponInfo.begin() + std::min<std::size_t>(_granted, listCouponInfo.size());
    if (Encode(inState) == Encode({unclaimed, listCouponInfo.end()})) return;
    listCouponInfo = inState;
    _granted = 0;
}

void EventCouponManager::StorePending(const std::vector<EventCouponReward>& list) const {
    if (list.empty()) {
        SupportStore::Erase(PendingKey);
    } else {
        SupportStore::SetText(PendingKey, Encode(list));
    }
}

void EventCouponManager::CheckCouponInfo() {
    if (listCouponInfo.empty()) return;
    Global::StartCoroutine(ShowAtEndOfFrame({_life, [this] { ShowPopupUserissue(); }}));
}

void EventCouponManager::ShowPopupUserissue() {
    if (listCouponInfo.empty()) return;
    const Handle<PopupUserissue> popup = PopupManager::Instance().Show<PopupUserissue>(E_Resource::PopupUserissue);
    if (!popup) return;
    popup->SetSpec(listCouponInfo.front(), {_life, [this](int id, int state) { CouponInfoResult(id, state); }},
                   {_life, [this](int) { MarkFirstGranted(); }});
}

void EventCouponManager::MarkFirstGranted() {
    // Leaves the store with the grant, in the same save.
    _granted = 1;
    StorePending({listCouponInfo.begin() + std::min<std::size_t>(1, listCouponInfo.size()), listCouponInfo.end()});
}

bool EventCouponManager::CouponInfoResult(int /*id*/, int /*state*/) {
    if (!listCouponInfo.empty()) listCouponInfo.erase(listCouponInfo.begin());
    _granted = 0;
    StorePending(listCouponInfo);
    CheckCouponInfo();
    return HasCouponInfoList();
}
