/*
 * Works the mail from both ends: commands change the backend in this process and operate the
 * game's mailbox, and state keys read back what each side holds. To open a mail by command, it
 * must be in the saved mail data and the mailbox popup must be showing. The keys give an empty
 * Json where their source does not exist yet, so a script can tell a missing mailbox from one with
 * no mails.
 */
#include <algorithm>
#include <ranges>

#include "backend/Backend.h"
#include "backend/Command.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/config/GameConfig.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "driver/Driver.h"
#include "driver/Registry.h"
#include "rewards/mail/MailBoxScreens.h"
#include "rewards/mail/MailTriggerController.h"
#include "rewards/mail/ModuleMail.h"
#include "save/DataManager.h"
#include "save/features/UserMailData.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Words split at blanks, where "a quoted text" is one word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    // Tells a word that is empty from no word at all. A quote sets it even if nothing stands
    // between the quotes, so "" gives an empty word, while a run of blanks gives none.
    bool started = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // A quote only switches the mode and is not kept, so it may also stand inside a word:
            // a"b c"d becomes the single word ab cd. There is no escape for a literal quote.
            started = true;
        } else if (c == ' ' && !quoted) {
            if (started) words.push_back(std::exchange(word, {}));
            started = false;
        } else {
            word += c;
            started = true;
        }
    }
    if (quoted) throw DriveError("a quote is left open");
    // The last word has no blank after it to end it, so it is added here.
    if (started) words.push_back(word);
    return words;
}

/// The backend's own commands, as `quillmara-backend` takes them, on the backend in this process. A mail goes to the
/// player of the game unless it names a --uid.
void RunBackendCommand(Driver& driver, Arguments& arguments) {
    Backend* backend = driver.App().LocalBackend();
    if (!backend) throw DriveError("only the backend in this process takes commands");
    // The rest of the line is taken whole and split here, so that quoted titles and texts with
    // blanks stay single words.
    const std::vector<std::string> words = Words(arguments.Rest());
    const auto [command, nameWords] = BackendCommand::Find(words);
    if (!command) throw DriveError(fmt::format("no backend command starts '{}'", fmt::join(words, " ")));
    // Find also tells how many words the name took. For "mail add --uid 5" that is 2, and the
    // command receives only --uid and 5.
    std::vector<std::string> rest(words.begin() + static_cast<std::ptrdiff_t>(nameWords), words.end());
    if (command->Name() == "mail add" && std::ranges::find(rest, "--uid") == rest.end() &&
        std::ranges::find(rest, "--everybody") == rest.end()) {
        // The uid is read when the command runs, so the mail goes to whoever is the player at that
        // moment.
        rest.insert(rest.end(), {"--uid", std::to_string(GameConfig::QX_UID.Get())});
    }
    // --everybody is a word of this driver alone: it keeps the uid from being added above and is
    // dropped before the backend's command sees it. It must therefore be looked for before it is
    // erased.
    std::erase(rest, "--everybody");
    try {
        command->Execute(*backend, rest);
    } catch (const std::invalid_argument& error) {
        // Only this exception type is turned into a script error with the backend's own text;
        // others pass through as they are.
        throw DriveError(error.what());
    }
}

ModuleMail& Mailbox() {
    if (!CampEngine::IsConstructed()) throw DriveError("there is no board, and so no mailbox");
    return CampEngine::Mod_Mail();
}

// A popup that exists but is hidden counts as closed, so a command can't act on a mailbox that the
// player would not see.
Mail::PopupMailBox& Popup() {
    const auto popup = PopupManager::Instance().Get<Mail::PopupMailBox>(E_Resource::Popup_MailBox);
    if (!popup || popup->IsHide()) throw DriveError("the mailbox is not open");
    return *popup;
}

void MailCommand(Driver&, Arguments& arguments) {
    const std::string verb = arguments.Word();
    if (verb == "request") return Mailbox().RequestMailList();
    if (verb == "trigger") {
        // Raises a chest-event level as the event itself does, without playing up to it.
        const int level = arguments.Integer();
        return EventManager::TriggerEvent(MailTriggerEvent(MailTriggerType::ChestEvent_Level, {level}));
    }
    if (verb == "open-newest" || verb == "open") {
        const UserMailData* box = Global::DataMgr().CurMailData().get();
        // The empty mailbox must be refused before the next line, as the maximum of an empty range
        // is undefined.
        if (verb == "open-newest" && (!box || box->MailDictionary.empty())) throw DriveError("the mailbox is empty");
        // Newest means the highest id: of mails 3, 7 and 12 it is 12. With "open" the box is not
        // touched here, so it may be null.
        const int id = verb == "open" ? arguments.Integer() : std::ranges::max(box->MailDictionary | std::views::keys);
        const UserMailData* saved = Global::DataMgr().CurMailData().get();
        const auto* mail = saved ? FindValue(saved->MailDictionary, id) : nullptr;
        // The id is checked before the popup, so an unknown id is reported even while the mailbox
        // is closed.
        if (!mail) throw DriveError(fmt::format("the mailbox has no mail {}", id));
        return Popup().OnClickCell(*mail);
    }
    throw DriveError(fmt::format("'{}' is none of request, trigger, open, open-newest", verb));
}

// Looks for the DataManager before using it, so that the state keys can be read before the game
// has set it up. The pointer is fetched anew for each reading and is not meant to be kept.
const UserMailData* Saved() {
    return Global::Find<DataManager>() ? Global::DataMgr().CurMailData().get() : nullptr;
}

const Register<Command> BackendCommandLine("backend", {"WORDS", "a command of quillmara-backend, such as mail add",
                                                       RunBackendCommand});
const Register<Command> MailCommandLine(
    "mail",
    {"request | trigger LEVEL | open ID | open-newest",
     "ask for the mail list; raise a chest-event level; open a mail of the open mailbox by its id", MailCommand});

const Register<StateKey> MailsKey("mails", {[](Driver&) -> Json {
                                      const UserMailData* mail = Saved();
                                      return mail ? Json(mail->MailDictionary.size()) : Json();
                                  }});
const Register<StateKey> UnreadKey("mailUnread", {[](Driver&) -> Json {
                                       const UserMailData* mail = Saved();
                                       return mail ? Json(mail->GetUnReadMailCount()) : Json();
                                   }});
const Register<StateKey> ClaimedKey("mailClaimed", {[](Driver&) -> Json {
                                        const UserMailData* mail = Saved();
                                        return mail ? Json(mail->EarnRewardList.size()) : Json();
                                    }});
// Counts the triggers that the controller holds armed, which takes a constructed board but no
// saved mail data.
const Register<StateKey> WaitingKey("mailWaiting", {[](Driver&) -> Json {
                                        if (!CampEngine::IsConstructed()) return {};
                                        return Json(CampEngine::Mod_Mail().TriggerController().Armed().size());
                                    }});
const Register<StateKey> OpenedKey("mailOpened", {[](Driver&) -> Json {
                                       const auto popup =
                                           PopupManager::Instance().Get<Mail::PopupMailBox>(E_Resource::Popup_MailBox);
                                       // All three must hold for an id: the popup exists, it is
                                       // showing, and a mail is selected in it. The mailbox
                                       // showing just its list thus reads the same as a closed
                                       // one.
                                       if (!popup || popup->IsHide() || !popup->CurrentMail()) return {};
                                       return Json(popup->CurrentMail()->MailID);
                                   }});

}  // namespace

namespace {

// Takes any map whose keys convert to int. The keys are sorted because the map's own order need
// not be stable: 12, 3, 7 comes out as 3, 7, 12, and a script can compare the text of two
// readings.
Json Ids(const auto& map) {
    std::vector<int> ids;
    for (const auto& entry : map) ids.push_back(entry.first);
    std::ranges::sort(ids);
    Json::Array list;
    for (const int id : ids) list.emplace_back(id);
    return Json(std::move(list));
}

const Register<StateKey> MailIdsKey("mailIds", {[](Driver&) -> Json {
                                        const UserMailData* mail = Saved();
                                        return mail ? Ids(mail->MailDictionary) : Json();
                                    }});
const Register<StateKey> ClaimedIdsKey("mailClaimedIds", {[](Driver&) -> Json {
                                           const UserMailData* mail = Saved();
                                           return mail ? Ids(mail->EarnRewardList) : Json();
                                       }});
/// The mails that the backend in this process counts as claimed by the player.
const Register<StateKey> ServerClaimedKey("serverMailsClaimed", {[](Driver& driver) -> Json {
                                              Backend* backend = driver.App().LocalBackend();
                                              // Without a backend in this process the answer is
                                              // empty and not an empty list, which would mean that
                                              // nothing was claimed.
                                              if (!backend) return {};
                                              Json::Array list;
                                              // Ordered by id like mailClaimedIds, so the two
                                              // lists can be compared directly to see whether game
                                              // and backend agree.
                                              for (const Json& row : backend->Db().Query(
                                                       "SELECT mail_id FROM mails_read WHERE uid = ? ORDER BY mail_id",
                                                       {GameConfig::QX_UID.Get()})) {
                                                  list.push_back(row["mail_id"]);
                                              }
                                              return Json(std::move(list));
                                          }});

}  // namespace
