/*
 * Finds the route for a request, serves it inside one database transaction and turns what it
 * throws into an error response. At startup the database is prepared first, because the key that
 * signs tokens is kept in it. Settings share that database's config table, each stored as JSON
 * text.
 */
#include "backend/Backend.h"

#include "backend/Route.h"
#include "base/Crypto.h"
#include "base/Log.h"

namespace {

constexpr int DefaultTokenLifetimeSeconds = 24 * 60 * 60;
constexpr std::size_t SecretBytes = 32;

const Schema Tables("CREATE TABLE IF NOT EXISTS config (name TEXT PRIMARY KEY, value TEXT NOT NULL);");

int HttpStatusOf(ServerError error) {
    switch (error) {
        case ServerError::NO_ACCESSTOKEN_PROVIDED:
        case ServerError::EXPIRED_TOKEN: return HttpStatus::Unauthorized;
        case ServerError::SERVER_ERROR: return HttpStatus::InternalServerError;
        default: return HttpStatus::BadRequest;
    }
}

HttpResponse AnswerWith(ServerError error) {
    return HttpResponse::Answer(HttpStatusOf(error), Codec::ToJsonText(CodeResponse{static_cast<int>(error)}));
}

}  // namespace

// Members are built in the order the class declares them, so `_database` is open by the time
// PrepareDatabase runs for `_tokens`.
Backend::Backend(const Path& databaseFile, Path contentFolder)
    : _database(databaseFile), _contentFolder(std::move(contentFolder)), _tokens(PrepareDatabase()) {}

std::string Backend::PrepareDatabase() {
    _database.Transact([this] {
        for (const Sql script : Schema::All()) _database.RunScript(script);
        // The key is made just once, so tokens issued before a restart still verify when the
        // database is a file.
        if (Config("token_secret").IsNull()) {
            SetConfig("token_secret", Crypto::ToHex(Crypto::SecureRandomBytes(SecretBytes)));
        }
    });
    return Config("token_secret").AsString();
}

HttpResponse Backend::Handle(const HttpRequest& request) {
    const Route* route = Route::Find(request);
    if (!route) return HttpResponse::Answer(HttpStatus::NotFound, "");
    try {
        HttpResponse response;
        _database.Transact([&] { response = route->Serve(*this, request); });
        return response;
    } catch (const Refusal& refusal) {
        // A Refusal is itself a std::exception, so its handler has to stand first, or each refusal
        // would be logged and answered as a server error.
        return AnswerWith(refusal.error);
    } catch (const std::exception& error) {
        Log::Error("The backend failed on {}: {}", route->UrlPath(), error.what());
        return AnswerWith(ServerError::SERVER_ERROR);
    }
}

Json Backend::Config(std::string_view name) {
    const std::optional<Json> row = _database.QueryOne("SELECT value FROM config WHERE name = ?", {name});
    return row ? Json::Parse(row->Get("value").AsString()) : Json();
}

void Backend::SetConfig(std::string_view name, const Json& value) {
    _database.Execute("REPLACE INTO config VALUES (?, ?)", {name, value.Dump()});
}

std::string Backend::IssueToken(Caller caller) {
    // Read anew for each token: a changed lifetime applies to later ones, while those already out
    // keep the expiry they carry.
    return _tokens.Issue(caller, Config("token_lifetime").AsInt(DefaultTokenLifetimeSeconds));
}

std::int64_t UnixNow() {
    return static_cast<std::int64_t>(DateTime::UtcNow().ToUnixSeconds());
}
