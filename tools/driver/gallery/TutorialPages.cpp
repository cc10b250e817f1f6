/*
 * Registers a gallery page for each page of each dialogue, and for a fixed set of tutorial
 * pictures. The dialogues are counted from their own data and so follow it, while the pictures are
 * named here and a new one must be added to a loop. Both kinds show a popup first and then work on
 * the objects inside it.
 */
#include <fmt/format.h>

#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "engine/templates/Template.h"
#include "tutorial/PopupTutorial.h"
#include "tutorial/dialogue/DialogueManager.h"
#include "tutorial/dialogue/PopupDialogue.h"
#include "ui/popups/PopupManager.h"

namespace {

using namespace Quillmara::UI::Dialogue;

/// A conversation, turned to one of its pages.
GalleryPage DialoguePage(DialogueType type, int page) {
    return Gallery::Staged([=] {
        DialogueManager::Instance().ShowDialogue(type, {}, true, true);
        const auto popup = PopupManager::Instance().Get<PopupDialogue>(E_Resource::Popup_Dialogue);
        // Pages count from 0 here and from 1 in the gallery's names: "-3" has page 2, reached by
        // emitting the next button's click twice, and "-1" needs no click.
        for (int turn = 0; turn < page; ++turn) {
            popup->Object().FindDescendant("next")->GetComponent<Button>()->OnClick.Emit();
        }
    });
}

GalleryPageMap DialoguePages() {
    GalleryPageMap pages;
    for (const DialogueType type : EnumValues<DialogueType>()) {
        // The full name is needed, since the function defined here hides the one that takes a
        // type.
        const int count = static_cast<int>(Quillmara::UI::Dialogue::DialoguePages(type).size());
        for (int page = 0; page < count; ++page) {
            pages[fmt::format("Dialogue-{}-{}", type, page + 1)] = DialoguePage(type, page);
        }
    }
    return pages;
}

/// The pictures come from the board's pools, which the stage lacks: the page puts its picture in by hand.
GalleryPage PicturePage(E_Resource popup, const std::string& picture) {
    // The capture copies the picture's name: the reference is to a string local to the caller's
    // loop, gone by the time the page is shown.
    return Gallery::Staged([=] {
        const auto shown = PopupManager::Instance().Show<PopupTutorial>(popup);
        Template::Get(picture).Instantiate(shown->Object().FindDescendant("imageContainer"));
    });
}

GalleryPageMap PicturePages() {
    GalleryPageMap pages;
    for (const char* picture : {"img_tutorial_025", "img_tutorial_025_1"}) {
        pages[std::string("TutorialPicture-") + picture] = PicturePage(E_Resource::PopupTutorial, picture);
    }
    for (int page = 1; page <= 5; ++page) {
        const std::string picture = fmt::format("Img_CC_tutorial_{:03}", page);
        pages["TutorialPicture-" + picture] = PicturePage(E_Resource::CC_tutorial, picture);
    }
    for (int page = 1; page <= 7; ++page) {
        const std::string picture = fmt::format("Img_CC_tutorial_Set_{}", page);
        pages["TutorialPicture-" + picture] = PicturePage(E_Resource::CC_tutorial, picture);
    }
    return pages;
}

const Register<GalleryPages> Dialogues("dialogues", {DialoguePages});
const Register<GalleryPages> Pictures("tutorial pictures", {PicturePages});

}  // namespace
