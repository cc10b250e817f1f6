#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "core/ProcessState.h"
#include "net/content/Catalogue.h"
#include "platform/http/HttpClient.h"

class ContentStore;

/// Fetches bundles side by side and hands each to the store. Destroying it ends the transfers that are still open.
class BundleDownload : public Owner {
public:
    struct Source {
        Bundle bundle;
        std::string url;
    };

    /// Rewrites each address before it is fetched; until one is set, addresses are fetched as they are.
    static inline ProcessValue<std::string (*)(std::string)> InternalIdTransform{nullptr};

    /// `storeLife` says how long the store may be used.
    BundleDownload(const std::vector<Source>& sources, ContentStore& store, const Lifetime& storeLife);
    ~BundleDownload();

    bool IsDone() const { return _openCount == 0; }
    /// Every bundle has arrived whole and is stored.
    bool HasSucceeded() const { return IsDone() && !_hasFailed; }
    /// From 0 to 1.
    float Progress() const;

private:
    struct Transfer {
        HttpClient::RequestId request = 0;
        std::int64_t size = 0;
        std::int64_t received = 0;
    };

    std::vector<Transfer> _transfers;
    std::size_t _openCount = 0;
    bool _hasFailed = false;
};
