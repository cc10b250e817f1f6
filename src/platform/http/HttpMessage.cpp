/*
 * Reads single parts out of a request by plain text search, without validating it.
 */
#include "platform/http/HttpMessage.h"

#include "base/text/Text.h"

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (Text::EqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

std::string HttpRequest::UrlPath() const {
    constexpr std::string_view AfterScheme = "://";
    // The query goes first, so a slash inside it is not taken for the path: `host?next=/a` gives
    // "/".
    const std::string address = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = address.find(AfterScheme);
    const std::size_t path = address.find('/', scheme == std::string::npos ? 0 : scheme + AfterScheme.size());
    return path == std::string::npos ? "/" : address.substr(path);
}
