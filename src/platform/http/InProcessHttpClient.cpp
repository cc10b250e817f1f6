/*
 * Plays the network on the installed clock: a reply is obtained once, at the first pump, and held
 * back until its delay or the request's time-out has passed.
 */
#include "platform/http/InProcessHttpClient.h"

#include <set>

#include "base/Ambient.h"
#include "base/Guard.h"
#include "base/time/Clock.h"

namespace {

constexpr int InternalServerError = 500;

HttpProgress ProgressOf(const InProcessHttpClient::Reply& reply, TimeSpan elapsed) {
    const std::int64_t size = std::ssize(reply.response.body);
    // A reply without delay takes the first branch, which avoids dividing by zero. With 1000 bytes
    // over 4 seconds, 250 have arrived after one.
    const double share = elapsed >= reply.delay ? 1 : elapsed.TotalSeconds() / reply.delay.TotalSeconds();
    return {static_cast<std::int64_t>(static_cast<double>(size) * share), size};
}

}  // namespace

void InProcessHttpClient::Start(RequestId id, HttpRequest request) {
    if (!HasNetwork()) return Finish(id, HttpResponse::Failure(HttpOutcome::Error, "Offline"));
    _exchanges[id] = {.request = std::move(request), .sentAt = Ambient<Clock>::Get().Monotonic()};
}

void InProcessHttpClient::Pump() {
    const TimeSpan now = Ambient<Clock>::Get().Monotonic();
    // One long frame may pass several ends; they are reported in the order of their times.
    std::set<std::pair<TimeSpan, RequestId>> due;
    for (auto& [id, exchange] : _exchanges) {
        if (!exchange.reply) exchange.reply = ServeGuarded(exchange.request);
        // Taking the smaller span first keeps the endless delay of `Never` out of the sum. A delay
        // of 90 seconds with a time-out of 60 ends at 60, with two thirds received.
        const TimeSpan end = exchange.sentAt + std::min(exchange.reply->delay, exchange.request.timeout);
        SetProgress(id, ProgressOf(*exchange.reply, std::min(now, end) - exchange.sentAt));
        if (end <= now) due.emplace(end, id);
    }
    // Removal waits until the walk over `_exchanges` is done. Equal times go by id, which is the
    // order of sending.
    for (const auto& [end, id] : due) {
        Exchange exchange = std::move(_exchanges.extract(id).mapped());
        if (exchange.reply && exchange.reply->delay <= exchange.request.timeout) {
            Finish(id, std::move(exchange.reply->response));
        } else {
            Finish(id, HttpResponse::Failure(HttpOutcome::TimedOut, "Timed out"));
        }
    }
}

InProcessHttpClient::Reply InProcessHttpClient::ServeGuarded(const HttpRequest& request) {
    // This answer stands if `Serve` throws, so the request still ends.
    Reply reply{HttpResponse::Answer(InternalServerError, "")};
    Guard("In-process server", [&] { reply = Serve(request); });
    return reply;
}
