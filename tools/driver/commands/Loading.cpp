#include "core/SceneLoader.h"
#include "driver/Driver.h"
#include "engine/widgets/WidgetSearch.h"
#include "scenes/Loader.h"
#include "scenes/LoaderCutScene.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Enough for every request of the start-up to time out.
constexpr double PatienceSeconds = 600;

bool IsInLobby() {
    return World::Current().Scenes().Active().Name() == SceneLoader::LOBBY && !Loader::Registered();
}

bool IsIntroShowing() {
    const auto loader = Loader::Registered();
    return loader && loader->Object().GetComponentInChildren<LoaderCutScene>();
}

/// Clicks the skip button that is on top: a request of the start-up may cover the intro for a while, and the
/// buffering popup may come up over it.
void SkipIntro(Driver& driver) {
    constexpr int Attempts = 600;
    for (int attempt = 0;; ++attempt) {
        const bool isBuffering = PopupManager::Instance().IsShow(E_Resource::Popup_Video_Buffering);
        try {
            driver.Run(isBuffering ? "click Popup_Video_Buffering/window/body/skip" : "click cutScene/skip");
            return;
        } catch (const DriveError&) {
            if (attempt == Attempts || !IsIntroShowing()) throw;
            driver.Step(6);
        }
    }
}

void ReachLobby(Driver& driver, Arguments&) {
    const auto canSkip = [] { return IsIntroShowing() && WidgetSearch::FindVisible("skip"); };
    driver.WaitUntil([&] { return IsInLobby() || canSkip(); }, PatienceSeconds);
    if (canSkip()) {
        SkipIntro(driver);
        driver.WaitUntil(IsInLobby, PatienceSeconds);
    }
    if (!IsInLobby()) throw DriveError("the loader stays in phase " + driver.State("loaderPhase").Dump());
}

Json LoaderPhase(Driver&) {
    const auto loader = Loader::Registered();
    return loader ? Json(EnumName(loader->Phase())) : Json();
}

const Register<Command> LobbyCommand("lobby",
                                     {"", "play until the title screen is gone, skipping the intro", ReachLobby});
const Register<StateKey> LoaderPhaseKey("loaderPhase", {LoaderPhase});
const Register<StateKey> IntroKey("intro", {[](Driver&) { return IsIntroShowing(); }});

}  // namespace
