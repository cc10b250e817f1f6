/*
 * Keeps the book of requests while derived clients do the transport. `Send` files the callbacks
 * and calls `Start`; the client reports through `SetProgress` and `Finish`, which only store what
 * they are given. `Poll` later runs the callbacks, progress before endings.
 */
#include "platform/http/HttpClient.h"

#include "base/Guard.h"
#include "base/OrderedMap.h"

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onDone,
                                       Callback<HttpProgress> onProgress) {
    const RequestId id = ++_lastId;
    // The entry must exist before `Start`, which may call `Finish` at once, as for a refused
    // address.
    _pending[id] = {.onDone = std::move(onDone), .onProgress = std::move(onProgress)};
    Start(id, std::move(request));
    return id;
}

void HttpClient::Abort(RequestId id) {
    Cancel(id);
    Finish(id, HttpResponse::Failure(HttpOutcome::Aborted, "Aborted"));
}

void HttpClient::Poll() {
    Pump();
    // What the callbacks send or abort is reported by the next poll, so an endless retry cannot hold up a frame.
    const std::vector<RequestId> ended = std::exchange(_ended, {});
    ReportProgress();
    for (const RequestId id : ended) {
        // The request leaves the map before its callback runs, so aborting it from there does
        // nothing.
        const Pending request = std::move(_pending.extract(id).mapped());
        Guard("HTTP callback", [&] { request.onDone(*request.response); });
    }
}

void HttpClient::Finish(RequestId id, HttpResponse response) {
    Pending* request = FindValue(_pending, id);
    // The first ending wins, so an id enters `_ended` once.
    if (!request || request->response) return;
    request->response = std::move(response);
    _ended.push_back(id);
}

void HttpClient::SetProgress(RequestId id, HttpProgress progress) {
    if (Pending* request = FindValue(_pending, id)) request->progress = progress;
}

void HttpClient::ReportProgress() {
    // Copies are gathered first, so that callbacks may send requests without changing the map
    // during the walk.
    std::vector<std::pair<Callback<HttpProgress>, HttpProgress>> reports;
    for (auto& [id, request] : _pending) {
        if (request.progress == request.reportedProgress) continue;
        request.reportedProgress = request.progress;
        reports.emplace_back(request.onProgress, request.progress);
    }
    for (const auto& [onProgress, progress] : reports) Guard("HTTP progress", [&] { onProgress(progress); });
}
