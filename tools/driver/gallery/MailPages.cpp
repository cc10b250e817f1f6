#include "driver/Gallery.h"
#include "driver/Registry.h"
#include "ui/popups/PopupManager.h"

namespace {

/// A player past the mailbox's level, with mails of each look: new and read, with rewards and without, claimed, each
/// thumbnail, and a title too long for its row.
constexpr char Mailbox[] =
    "lobby\nskip-lessons\nmission 12\n"
    "backend mail add --title \"A gift from the keepers\" --text \"For your first steps on the island.\" "
    "--reward 0:1011:1 --thumbnail 2\n"
    "backend mail add --title \"The island keepers are looking for you today\" --text \"A word about the festival "
    "that starts next week on the western isles.\" --thumbnail 3\n"
    "backend mail add --title \"Sorry for the trouble\" --text \"Some diamonds for the wait.\" --reward 0:1011:1 "
    "--claimed\n"
    "backend mail add --title \"Seeds\" --text \"To plant wherever you like.\" --reward 3:1100101:3\n"
    "mail request\nwait 2\nmail open 3\nclick buttonConfirm\nwait 1\nmail open 2\nclick buttonConfirm\nwait 1";

/// One mail with seven rewards, of which five show: each kind's own picture.
constexpr char OpenedMail[] =
    "lobby\nskip-lessons\nmission 12\n"
    "backend mail add --title \"Everything at once\" --text \"Diamonds, a land, a firefly box, seeds, a creature, "
    "gacha tokens and a card pack.\" --reward 0:1011:1 --reward 1:10002:1 --reward 2:2001:1 --reward 3:1100101:2 "
    "--reward 10:2500201:1 --reward 11:1001:5 --reward 14:1:1\n"
    "mail request\nwait 2\nmail open 1\nwait 1";

constexpr char Empty[] = "lobby\nskip-lessons\nmission 12\nwait 1";

const Register<GalleryPage> List("Popup_MailBox", Gallery::Played(Mailbox));
const Register<GalleryPage> Opened("Popup_MailBox-mail", Gallery::Played(OpenedMail));
const Register<GalleryPage> Nothing("Popup_MailBox-empty", Gallery::Played(Empty, [] {
                                        PopupManager::Instance().Show(E_Resource::Popup_MailBox);
                                    }));

}  // namespace
