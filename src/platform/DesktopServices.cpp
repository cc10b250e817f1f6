/*
 * Builds the desktop services in the order in which the header declares them, because later ones
 * lean on earlier ones. The folders name the place to lock, and the lock is held before the log,
 * device id and preferences are opened, so a second game is refused before it touches them. Tick
 * then drives whatever needs polling.
 */
#include "platform/DesktopServices.h"

#include <cstring>

#include "base/Crypto.h"
#include "platform/http/CurlHttpClient.h"

namespace {

std::uint64_t FreshSeed() {
    std::uint64_t seed = 0;
    std::memcpy(&seed, Crypto::SecureRandomBytes(sizeof seed).data(), sizeof seed);
    return seed;
}

std::unique_ptr<HttpClient> MakeHttpClient(bool isOffline) {
    if (isOffline) return std::make_unique<OfflineHttpClient>();
    return std::make_unique<CurlHttpClient>();
}

}  // namespace

DesktopServices::DesktopServices(const DesktopOptions& options)
    : _systemClock(options.startUtc),
      _clockScope(options.clock ? *options.clock : _systemClock),
      _random(options.seed ? *options.seed : FreshSeed()),
      _folders(options.dataDir.empty() ? AppFolders::ForUser() : AppFolders::Under(options.dataDir)),
      _lock(_folders.data),
      _log(_folders.Logs() / "game.log", options.terminalLogLevel),
      _device(Device::Desktop(_folders.data / "device-id", options.language)),
      _local(_folders),
      _linkScope(options.opensLinks ? static_cast<LinkOpener&>(_desktopLinks) : _recordedLinks),
      _http(MakeHttpClient(options.isOffline)),
      _httpScope(*_http) {}

void DesktopServices::Tick() {
    // Asks for the installed client, not `_http`, so that a replacement installed later is the one
    // polled.
    Ambient<HttpClient>::Get().Poll();
    _desktopLinks.Poll();
    _local.preferences.Tick();
}
