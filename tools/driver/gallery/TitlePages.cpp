#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The real start-up of a new player, as far as a script takes it.
GalleryPage StartUp(std::string script) {
    return {[script = std::move(script)](Driver& driver) {
        driver.App().Start();
        driver.Run(script);
    }};
}

GalleryPage IntroAt(double seconds) {
    return StartUp(fmt::format("until intro == true\nwait {}", seconds));
}

void ShowBuffering() {
    PopupManager::Instance().Show(E_Resource::Popup_Video_Buffering);
}

const Register<GalleryPage> Title("Title", StartUp("until loaderPhase == INIT_SDK"));
const Register<GalleryPage> Bloom("Intro-1", IntroAt(1.5));
const Register<GalleryPage> Hush("Intro-2", IntroAt(5.6));
const Register<GalleryPage> Eggs("Intro-3", IntroAt(7.2));
const Register<GalleryPage> Waking("Intro-4", IntroAt(10));
const Register<GalleryPage> Buffering("PopupVideoBuffering", Gallery::Staged(ShowBuffering));

}  // namespace
