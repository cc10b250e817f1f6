/*
 * Keeps the registries of routes and table scripts, which fill as those constants are constructed,
 * and finds the route for a request by its method and path.
 */
#include "backend/Route.h"

#include <algorithm>

namespace {

std::vector<const Route*>& Routes() {
    static std::vector<const Route*> routes;
    return routes;
}

}  // namespace

Route::Route(HttpMethod method, std::string path, Handler handler)
    : _method(method), _path(std::move(path)), _handler(std::move(handler)) {
    Routes().push_back(this);
}

const Route* Route::Find(const HttpRequest& request) {
    const std::string path = request.UrlPath();
    const auto found = std::ranges::find_if(Routes(), [&](const Route* route) {
        if (route->_method != request.method) return false;
        // `/a/` takes `/a/b` but not `/a`. Where several routes match, the first registered wins.
        return route->_path.ends_with('/') ? path.starts_with(route->_path) : path == route->_path;
    });
    return found == Routes().end() ? nullptr : *found;
}

std::vector<Sql>& Schema::All() {
    static std::vector<Sql> scripts;
    return scripts;
}
