/*
 * Passes each line to the installed sink, or to standard error when there is none and the line is
 * above Info, and then to the listeners. Subscriptions enter their listener's address in one
 * shared list and take it out when destroyed, both under the lock that also covers the calls.
 */
#include "base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "base/Ambient.h"
#include "base/LogSubscription.h"

namespace {

std::mutex& ListenersLock() {
    static std::mutex lock;
    return lock;
}

std::vector<const Log::Subscription::Listener*>& Listeners() {
    static std::vector<const Log::Subscription::Listener*> listeners;
    return listeners;
}

/// Set while this thread tells the listeners, so that a line that one of them writes does not come back to it.
thread_local bool isTelling = false;

void Tell(LogLevel level, std::string_view line) {
    if (isTelling) return;
    // Held during the calls, so a listener cannot be destroyed by another thread while it runs. A
    // listener must not create or destroy a subscription: this mutex is not recursive.
    const std::scoped_lock lock(ListenersLock());
    // The destructor clears the flag even when a listener throws.
    struct Telling {
        Telling() { isTelling = true; }
        ~Telling() { isTelling = false; }
    } telling;
    for (const auto* listener : Listeners()) (*listener)(level, line);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (LogSink* sink = Ambient<LogSink>::TryGet()) {
        sink->Write(level, line);
    } else if (level != LogLevel::Info) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    Tell(level, line);
}

Log::Subscription::Subscription(Listener listener) : _listener(std::move(listener)) {
    const std::scoped_lock lock(ListenersLock());
    Listeners().push_back(&_listener);
}

Log::Subscription::~Subscription() {
    const std::scoped_lock lock(ListenersLock());
    std::erase(Listeners(), &_listener);
}
