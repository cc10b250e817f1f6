#include "backend/Route.h"
#include "base/files/FileSystem.h"

// The content server: the catalogue, its bundles and the intro's video, as the build left them.

namespace {

constexpr char Prefix[] = "/content/";

/// The request's name is only compared with those of the files, and never made into a path.
HttpResponse ServeContent(Backend& backend, const HttpRequest& request) {
    const std::string wanted = request.UrlPath();
    for (const char* folder : {"bundles", "video"}) {
        for (const FileInfo& file : Files::List(backend.ContentFolder() / folder)) {
            if (file.isFolder || wanted != Prefix + file.path.filename().string()) continue;
            return HttpResponse::Answer(HttpStatus::Ok, Files::ReadText(file.path));
        }
    }
    return HttpResponse::Answer(HttpStatus::NotFound, "");
}

const Route Content(HttpMethod::Get, Prefix, ServeContent);

}  // namespace
