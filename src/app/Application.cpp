/*
 * Sets up the services, libraries and audio, then drives the world that runs on them. The
 * constructor gives the world its screen size and scene source, Start queues the first scene, and
 * Step advances one frame. Losing focus, pausing and quitting each tell the world first and flush
 * the preferences afterwards, so that what the game stores in response is written too.
 */
#include "app/Application.h"

#include "base/Guard.h"
#include "core/ProcessState.h"
#include "core/SceneLoader.h"

Application::ProcessStateGuard::~ProcessStateGuard() {
    ProcessState::Reset();
}

Application::Application(const Options& options)
    : _services(options.desktop),
      _store(_services.Folders().data / "store-ledger.json", _services.Folders().content / "store-prices.txt",
             options.storeForm),
      _sprites(_services.Folders().content / "art"),
      _sounds(_services.Folders().content / "sound"),
      _templates(_services.Folders().content / "templates"),
      _audio(OpenAudioOutput(options.isMuted, options.isAloud)),
      _audioScope(*_audio) {
    // Must precede InstallIfWanted, which takes no arguments and depends on the settings in place.
    // An empty address leaves the stored setting as it was.
    if (!options.serverUrl.empty()) _services.Local().settings.Set("server.url", options.serverUrl);
    _localNetwork = LocalNetwork::InstallIfWanted();
    _world.SetScreenSize(options.size);
    // Scenes are filled from the template of the same name; this has to be set before Start loads
    // one.
    _world.Scenes().SetSource([](Scene& scene) { Template::Get(scene.Name()).Instantiate(scene); });
}

void Application::Start() {
    _world.Scenes().Load(SceneLoader::CONTAINER);
}

void Application::Step(double realSeconds) {
    // Ticked before the world, so that the frame sees what the services have just done.
    Guard("the platform's services", [this] { _services.Tick(); });
    _world.Step(realSeconds);
}

void Application::SetFocused(bool focused) {
    _world.SendFocus(focused);
    if (!focused) Flush();
}

void Application::SetPaused(bool paused) {
    _world.SendPause(paused);
    if (paused) Flush();
}

void Application::Quit() {
    _world.SendQuit();
    Flush();
}

void Application::Flush() {
    Guard("writing the preferences", [this] { _services.Flush(); });
}
