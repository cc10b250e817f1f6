#include "core/SceneLoader.h"
#include "driver/Driver.h"
#include "driver/Gallery.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Enough for every request of the start-up to time out.
constexpr double PatienceSeconds = 600;

/// Only a new player with a network meets the intro; any other goes from the title straight to the lobby.
GalleryPage IntroAt(double seconds) {
    return {[seconds](Driver& driver) {
        driver.App().Start();
        const auto isIntro = [&] { return driver.State("intro") == Json(true); };
        const auto isPast = [&] {
            return driver.State("scene") == Json(SceneLoader::LOBBY) && driver.State("loaderPhase").IsNull();
        };
        if (!driver.WaitUntil([&] { return isIntro() || isPast(); }, PatienceSeconds)) {
            throw DriveError("the loader stays in phase " + driver.State("loaderPhase").Dump());
        }
        if (!isIntro()) {
            throw Gallery::Unavailable(driver.State("online") == Json(true) ? "the player has seen the intro"
                                                                            : "offline there is no intro");
        }
        driver.Run(fmt::format("wait {}", seconds));
    }};
}

void ShowBuffering() {
    PopupManager::Instance().Show(E_Resource::Popup_Video_Buffering);
}

const Register<GalleryPage> Title("Title", Gallery::Played("until loaderPhase == INIT_SDK"));
const Register<GalleryPage> Bloom("Intro-1", IntroAt(1.5));
const Register<GalleryPage> Hush("Intro-2", IntroAt(5.6));
const Register<GalleryPage> Eggs("Intro-3", IntroAt(7.2));
const Register<GalleryPage> Waking("Intro-4", IntroAt(10));
const Register<GalleryPage> Buffering("PopupVideoBuffering", Gallery::Staged(ShowBuffering));

}  // namespace
