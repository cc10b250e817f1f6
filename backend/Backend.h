#pragma once

#include <string>
#include <string_view>

#include "backend/Database.h"
#include "backend/TokenSigner.h"
#include "platform/http/HttpMessage.h"

/// The game server, the cloud host and the small services around them. It goes by a request's path alone, so one
/// backend answers for every host. Its routes are in `routes/`; each request is one transaction. It reads the installed
/// `Clock`, and serves one request at a time.
class Backend {
public:
    /// With no database file, the state lives in memory. Throws a `DatabaseError`.
    Backend(const Path& databaseFile, Path contentFolder);

    HttpResponse Handle(const HttpRequest& request);

    Database& Db() { return _database; }
    /// The built content, for the routes that serve it.
    const Path& ContentFolder() const { return _contentFolder; }

    /// Something that the operator has set, or null. Each route knows its own default.
    Json Config(std::string_view name);
    void SetConfig(std::string_view name, const Json& value);

    std::string IssueToken(Caller caller);
    /// Throws a `Refusal` unless the request carries a good token.
    Caller Authenticate(const HttpRequest& request) const { return _tokens.Verify(request.Header("Authorization")); }

private:
    /// Makes the missing tables, and gives the key that signs the tokens.
    std::string PrepareDatabase();

    Database _database;
    Path _contentFolder;
    TokenSigner _tokens;
};

/// The time that the backend stamps its records with, in whole seconds.
std::int64_t UnixNow();
