#include "app/LocalNetwork.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "backend/Route.h"
#include "base/Log.h"
#include "base/text/Text.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/config/GameConfig.h"
#include "core/language/LocalizationManager.h"
#include "core/language/SystemLanguage.h"
#include "platform/AppFolders.h"
#include "platform/Settings.h"

namespace {

/// The portal's pages are numbered, and the policies have two-letter names: a player who types a copy's address by
/// hand is better served by a word. Whatever else is served keeps its own name.
std::string_view ReadableName(std::string_view name) {
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (name == "pp") return "privacy";
    if (name == "ts") return "terms";
    if (isNumber(name)) return "help";
    if (constexpr std::string_view Request = "-request"; name.ends_with(Request)) {
        if (isNumber(name.substr(0, name.size() - Request.size()))) return "contact-us";
    }
    return name;
}

/// "/portal/2915/request" is "contact-us.html": one file name for each page, short enough for its address to fit the
/// few lines of the words that offer it, and with nothing in it that could lead out of the folder. The first piece
/// of the path, "pages" or "portal", is left out: the backend serves no name under both.
std::string CopyName(std::string_view path) {
    path.remove_prefix(std::min(path.find_first_not_of('/'), path.size()));
    if (const size_t slash = path.find('/'); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    std::string name;
    for (const char c : path) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                             c == '_' || (c == '.' && !name.empty() && !name.ends_with('.'));
        name += isPlain ? c : '-';
    }
    if (name.ends_with(".html")) name.resize(name.size() - 5);
    name = std::string(ReadableName(name));
    if (name.empty()) name = "index";
    return name + ".html";
}

/// The language the game is shown in; before its manager is made, the one the player chose, else the device's.
SystemLanguage GameLanguage() {
    if (LocalizationManager* const languages = Global::Find<LocalizationManager>()) {
        return languages->GetCurrentLanguage();
    }
    return LocalizationManager::StoredLanguage().value_or(DeviceLanguage());
}

bool IsUnder(std::string_view url, const std::string& host) {
    return url.starts_with(host + "/");
}

/// "https://host" of "https://host/portal/2915?app=...".
std::string_view OriginOf(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    return url.substr(0, url.find('/', start));
}

/// The links of a page that start at its server's root, such as `href="/portal/2915/request"`: each once.
std::vector<std::string> RootLinksOf(std::string_view html) {
    constexpr std::string_view Opening = "href=\"/";
    std::vector<std::string> links;
    for (size_t at = html.find(Opening); at != std::string_view::npos; at = html.find(Opening, at + 1)) {
        const size_t start = at + Opening.size() - 1;
        const size_t end = html.find('"', start);
        if (end == std::string_view::npos) break;
        std::string link(html.substr(start, end - start));
        if (std::ranges::find(links, link) == links.end()) links.push_back(std::move(link));
    }
    return links;
}

}  // namespace

std::unique_ptr<LocalNetwork> LocalNetwork::InstallIfWanted() {
    const Settings& settings = Ambient<Settings>::Get();
    if (!Ambient<HttpClient>::Get().HasNetwork() || settings.Find("server.url") || settings.Find("server.game")) {
        return nullptr;
    }
    const AppFolders& folders = Ambient<AppFolders>::Get();
    const Path databaseFile = folders.data / "backend.db";
    try {
        return std::make_unique<LocalNetwork>(databaseFile, folders.content, folders.data / "pages");
    } catch (const std::exception& error) {
        SRLog::LogErrorFormat("Playing offline, since {} cannot be used: {}", databaseFile.string(), error.what());
        return nullptr;
    }
}

LocalPages::Copy LocalNetwork::CopyOf(std::string_view url) {
    if (!IsUnder(url, GameConfig::ServerAddress("game")) && !IsUnder(url, GameConfig::ServerAddress("support"))) {
        return {};
    }
    // The pages come in the language that the game is played in, which may not be the device's.
    const HttpRequest request{.url = std::string(url),
                              .headers = {{"Accept-Language", std::string(LanguageTag(GameLanguage()))}}};
    const HttpResponse page = _backend.Handle(request);
    if (page.status != HttpStatus::Ok) return {};
    try {
        // Written again at each opening, so that the browser never shows an older answer. The path is the real one,
        // without a ".." or a link of the data folder's, as a browser would resolve it.
        const Path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(_pagesFolder));
        const Path file = folder / CopyName(request.UrlPath());
        Files::WriteText(file, WithLinkedCopies(page.body, request, folder));
        return {.outcome = Copy::Outcome::Written, .file = file};
    } catch (const std::exception& error) {
        // A file error, or the folder's path that cannot be resolved.
        Log::Warning("The page could not be written for a browser to read. {}", error.what());
        return {.outcome = Copy::Outcome::NotWritten};
    }
}

std::string LocalNetwork::WithLinkedCopies(std::string body, const HttpRequest& asked, const Path& folder) {
    // A link from the server's root would lead a copy to the root of the disk: the page it names is copied beside
    // this one and the link led there. Only this page's links are followed, so that two pages that link each other
    // end at once.
    for (const std::string& link : RootLinksOf(body)) {
        const HttpRequest linked{.url = fmt::format("{}{}", OriginOf(asked.url), link), .headers = asked.headers};
        const HttpResponse page = _backend.Handle(linked);
        if (page.status != HttpStatus::Ok) continue;
        const std::string name = CopyName(linked.UrlPath());
        Files::WriteText(folder / name, page.body);
        body = Text::Replace(body, fmt::format("href=\"{}\"", link), fmt::format("href=\"{}\"", name));
    }
    return body;
}
