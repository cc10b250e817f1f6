#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/time/TimeSpan.h"

NAMED_ENUM(HttpMethod, Get, Post, Put);

/// How a request ended. `Finished` means that an answer came, whatever its status.
NAMED_ENUM(HttpOutcome, Finished, Error, Aborted, ConnectionTimedOut, TimedOut);

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange.
    TimeSpan timeout = TimeSpan::FromSeconds(60);

    /// The value of a header, whatever the case of its name; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The URL's path, without the query: "/v1/auth".
    std::string UrlPath() const;
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Finished;
    /// 0 when no answer came.
    int status = 0;
    /// Any bytes.
    std::string body;
    /// Why no answer came.
    std::string error;

    static HttpResponse Answer(int status, std::string body) { return {.status = status, .body = std::move(body)}; }
    static HttpResponse Failure(HttpOutcome outcome, std::string why) {
        return {.outcome = outcome, .error = std::move(why)};
    }

    /// An answer came, with a status from 200 to 299.
    bool IsSuccess() const { return outcome == HttpOutcome::Finished && status / 100 == 2; }
};

struct HttpProgress {
    std::int64_t receivedBytes = 0;
    /// 0 while unknown.
    std::int64_t totalBytes = 0;

    friend bool operator==(HttpProgress, HttpProgress) = default;
};
