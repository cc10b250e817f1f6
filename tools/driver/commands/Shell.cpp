/*
 * Restarts the game within the process, switches how links are answered, and reports the top
 * popup, the recorded links and whether a cover shows.
 */
#include "driver/Driver.h"
#include "scenes/Container.h"
#include "ui/popups/CoverManager.h"
#include "ui/popups/PopupManager.h"

namespace {

void Restart(Driver& driver, Arguments&) {
    constexpr double PatienceSeconds = 5;
    // Held across the restart as a handle, which turns empty once the old container is gone.
    const Handle<Container> old = Container::Registered();
    old->Reconnect();
    // Both halves are needed: a container is still registered right after Reconnect, but it may be
    // the old one.
    const auto hasRestarted = [&] { return !old && Container::Registered(); };
    if (!driver.WaitUntil(hasRestarted, PatienceSeconds)) throw DriveError("the game did not start again");
}

/// The id of the top popup; empty when none is up.
Json TopPopup(Driver&) {
    const auto manager = PopupManager::Registered();
    const auto popup = manager ? manager->CurrentPopup() : nullptr;
    return popup ? EnumName(popup->Resource()) : std::string();
}

/// The links that the game gave to the browser, oldest first, one a line.
Json OpenedLinks(Driver& driver) {
    std::string links;
    for (const std::string& link : driver.App().Services().RecordedLinks()) links += link + "\n";
    return links;
}

void SwitchLinks(Driver& driver, Arguments& arguments) {
    // "refuse" is tried first; if it is not there, the word must be "open", and anything else is
    // an error that leaves the setting unchanged.
    const bool refuses = arguments.Accept("refuse");
    if (!refuses && !arguments.Accept("open")) throw DriveError("say open or refuse");
    driver.App().Services().RefuseRecordedLinks(refuses);
}

const Register<Command> LinksCommand("links",
                                     {"open|refuse", "let links open, or fail as with no browser", SwitchLinks});
const Register<Command> RestartCommand("restart", {"", "start the game over within this process", Restart});
const Register<StateKey> PopupKey("popup", {TopPopup});
const Register<StateKey> LinksKey("links", {OpenedLinks});
const Register<StateKey> CoveredKey("covered", {[](Driver&) { return CoverManager::IsShowInHierarchy(); }});

}  // namespace
