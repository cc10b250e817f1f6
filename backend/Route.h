#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/Refusal.h"
#include "base/codec/Codec.h"
#include "net/packets/CommonPackets.h"

namespace HttpStatus {

inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int NotFound = 404;
inline constexpr int InternalServerError = 500;

}  // namespace HttpStatus

/// Adds a path to the backend. Define it as a constant in a file of `routes/`:
///
///     const Route Load(HttpMethod::Post, "/v1/load", ForPlayer(LoadCopy));
///
/// A path that ends in '/' also takes everything below it.
class Route {
public:
    using Handler = std::function<HttpResponse(Backend&, const HttpRequest&)>;

    Route(HttpMethod method, std::string path, Handler handler);
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    static const Route* Find(const HttpRequest& request);

    const std::string& UrlPath() const { return _path; }
    HttpResponse Serve(Backend& backend, const HttpRequest& request) const { return _handler(backend, request); }

private:
    HttpMethod _method;
    std::string _path;
    Handler _handler;
};

/// Adds tables to the database, in the same way. The script runs at every start.
class Schema {
public:
    explicit Schema(Sql script) { All().push_back(script); }

    static std::vector<Sql>& All();
};

inline HttpResponse JsonAnswer(const Json& body) {
    return HttpResponse::Answer(HttpStatus::Ok, body.Dump());
}

/// Refuses a body that is not such a record.
template <typename Request>
Request ReadBody(const HttpRequest& request) {
    try {
        return Codec::FromJsonText<Request>(request.body);
    } catch (const Codec::Error&) {
        throw Refusal(ServerError::BAD_REQUEST);
    }
}

/// Makes a handler of a function from one record to another, which needs no token.
template <typename Request, typename Response>
Route::Handler ForAnyone(Response (*serve)(Backend&, const Request&)) {
    return [serve](Backend& backend, const HttpRequest& http) {
        return JsonAnswer(Codec::ToJson(serve(backend, ReadBody<Request>(http))));
    };
}

/// The same behind a token, which must be that of the request's `uid`.
template <typename Request, typename Response>
Route::Handler ForPlayer(Response (*serve)(Backend&, Caller, const Request&)) {
    return [serve](Backend& backend, const HttpRequest& http) {
        const Caller caller = backend.Authenticate(http);
        const auto request = ReadBody<Request>(http);
        if constexpr (requires { request.uid; }) {
            if (request.uid != caller.uid) throw Refusal(ServerError::INVALID_PARAMETER);
        }
        return JsonAnswer(Codec::ToJson(serve(backend, caller, request)));
    };
}

template <typename Record>
std::vector<Record> AsRecords(std::vector<Json> rows) {
    return Codec::FromJson<std::vector<Record>>(std::move(rows));
}

/// A record of zeros when there is no row.
template <typename Record>
Record AsRecord(const std::optional<Json>& row) {
    return row ? Codec::FromJson<Record>(*row) : Record{};
}
