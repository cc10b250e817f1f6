/*
 * Sends one request per source on construction and leaves the rest to the HTTP client's callbacks.
 * Progress reports raise a transfer's byte count; completion hands the body to the store and
 * lowers the open count. One flag remembers a failure, and the other transfers carry on.
 */
#include "net/content/BundleDownload.h"

#include <algorithm>

#include "base/Ambient.h"
#include "net/content/ContentStore.h"

BundleDownload::BundleDownload(const std::vector<Source>& sources, ContentStore& store, const Lifetime& storeLife)
    : _transfers(sources.size()), _openCount(sources.size()) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Both callbacks keep this reference, which holds because the vector has its full length
        // from the start.
        Transfer& transfer = _transfers[i];
        const auto onDone = [this, &transfer, &store, storeLife,
                             bundle = sources[i].bundle](const HttpResponse& answer) {
            const bool isStored =
                answer.IsSuccess() && storeLife.IsAlive() && store.Store(bundle, AsBytes(answer.body));
            if (!isStored) _hasFailed = true;
            // A failed transfer counts as received too, so the progress still reaches 1.
            transfer.received = transfer.size;
            --_openCount;
        };
        const auto onProgress = [&transfer](HttpProgress progress) {
            // With 40 of 100 bytes received, a report of 30 stays at 40 and one of 120 becomes
            // 100.
            transfer.received = std::clamp(progress.receivedBytes, transfer.received, transfer.size);
        };
        transfer.size = sources[i].bundle.size;
        const auto transform = InternalIdTransform.Get();
        transfer.request = Ambient<HttpClient>::Get().Send(
            {.url = transform ? transform(sources[i].url) : sources[i].url}, {this, onDone}, {this, onProgress});
    }
}

BundleDownload::~BundleDownload() {
    HttpClient* http = Ambient<HttpClient>::TryGet();
    if (!http) return;
    for (const Transfer& transfer : _transfers) http->Abort(transfer.request);
}

float BundleDownload::Progress() const {
    std::int64_t size = 0;
    std::int64_t received = 0;
    for (const Transfer& transfer : _transfers) {
        size += transfer.size;
        received += transfer.received;
    }
    return size == 0 ? 1 : static_cast<float>(received) / static_cast<float>(size);
}
