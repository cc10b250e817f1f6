#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/time/DateTime.h"

/// Who a request comes from, as its token proves.
struct Caller {
    int uid = 0;
    /// The device's row in the database.
    std::int64_t device = 0;
};

/// Issues and checks access tokens: a header, the claims and an HMAC of the two, each in URL-safe Base64.
class TokenSigner {
public:
    /// A request that left just before its token's end may take this long to arrive.
    static constexpr int GraceSeconds = 120;

    explicit TokenSigner(std::string secret);

    std::string Issue(Caller caller, int lifetimeSeconds) const;
    /// Takes the value of an "Authorization" header. Throws a `Refusal` unless it holds a good token.
    Caller Verify(std::string_view authorization) const;

private:
    std::string SignatureOf(std::string_view signedText) const;
    std::int64_t SteadyUnixSeconds() const;

    std::string _secret;
    /// The date at which the monotonic clock read zero.
    DateTime _clockStart;
};
