#include "backend/TokenSigner.h"

#include "backend/Refusal.h"
#include "base/Ambient.h"
#include "base/Crypto.h"
#include "base/codec/Json.h"
#include "base/text/Base64.h"
#include "base/time/Clock.h"

namespace {

constexpr std::string_view Scheme = "Bearer ";
constexpr std::string_view Header = R"({"alg":"HS256","typ":"JWT"})";

std::string Encode(std::string_view text) {
    return Base64::EncodeUrlSafe(AsBytes(text));
}

}  // namespace

TokenSigner::TokenSigner(std::string secret)
    : _secret(std::move(secret)), _clockStart(DateTime::UtcNow() - Ambient<Clock>::Get().Monotonic()) {}

std::string TokenSigner::Issue(Caller caller, int lifetimeSeconds) const {
    const std::int64_t now = SteadyUnixSeconds();
    const Json claims =
        Json::Object{{"uid", caller.uid}, {"device", caller.device}, {"iat", now}, {"exp", now + lifetimeSeconds}};
    const std::string signedText = Encode(Header) + "." + Encode(claims.Dump());
    return signedText + "." + SignatureOf(signedText);
}

Caller TokenSigner::Verify(std::string_view authorization) const {
    const std::size_t lastDot = authorization.rfind('.');
    if (!authorization.starts_with(Scheme) || lastDot == std::string_view::npos) {
        throw Refusal(ServerError::NO_ACCESSTOKEN_PROVIDED);
    }
    const std::string_view signedText = authorization.substr(Scheme.size(), lastDot - Scheme.size());
    if (!Crypto::SecretsEqual(AsBytes(authorization.substr(lastDot + 1)), AsBytes(SignatureOf(signedText)))) {
        throw Refusal(ServerError::NO_ACCESSTOKEN_PROVIDED);
    }

    // The signature matched, so this server wrote the claims; one that does not decode is refused all the same.
    const std::optional<Bytes> claimsText = Base64::TryDecodeUrlSafe(signedText.substr(signedText.find('.') + 1));
    if (!claimsText) throw Refusal(ServerError::NO_ACCESSTOKEN_PROVIDED);
    const Json claims = Json::Parse(AsText(*claimsText));
    if (SteadyUnixSeconds() > claims["exp"].AsInt64() + GraceSeconds) throw Refusal(ServerError::EXPIRED_TOKEN);
    return {claims["uid"].AsInt(), claims["device"].AsInt64()};
}

std::string TokenSigner::SignatureOf(std::string_view signedText) const {
    return Base64::EncodeUrlSafe(Crypto::HmacSha256(AsBytes(_secret), AsBytes(signedText)));
}

// The game ages its token on the monotonic clock, and does not renew one that is refused. So a token must not expire
// here because the date was changed or the machine slept.
std::int64_t TokenSigner::SteadyUnixSeconds() const {
    return static_cast<std::int64_t>((_clockStart + Ambient<Clock>::Get().Monotonic()).ToUnixSeconds());
}
