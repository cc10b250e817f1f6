#pragma once

#include <map>
#include <memory>

#include "platform/http/HttpClient.h"

/// The real network, through libcurl. Certificates are verified, plain HTTP is for this machine only, and a
/// redirection is followed only to HTTPS. Time-outs run on real time.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

private:
    class Transfer;

    void Start(RequestId id, HttpRequest request) override;
    void Cancel(RequestId id) override;
    void Pump() override;

    /// The library's multi handle.
    void* _multi = nullptr;
    std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
};
