/*
 * Turns a time into passes, eased progress and callbacks. `Seek` begins the timeline once its
 * delay is over, finishes the passes that were skipped, shows the present one and then notifies. A
 * sequence shows itself by seeking its entries, each on a clock that counts from its own start, so
 * the same path runs at every level of nesting.
 */
#include "engine/tweens/Timeline.h"

#include <algorithm>

#include "base/Maths.h"

namespace {

/// Lengths are floats and the clock is a sum of frames: without some slack, a tween would often end a frame late.
constexpr double Slack = 1e-5;

/// After a long time in the background, an endless tween does not replay every pass that it missed.
constexpr std::int64_t MostPassesAtOnce = 100;

}  // namespace

Timeline::Timeline(Lifetime owner, Ease ease) {
    settings.owners.push_back(std::move(owner));
    settings.ease = std::bind_front(Eased, ease);
}

bool Timeline::IsAlive() const {
    return !_isKilled && std::ranges::all_of(settings.owners, &Lifetime::IsAlive) && (!_parent || _parent->IsAlive());
}

void Timeline::Seek(double seconds) {
    seconds -= settings.delay;
    const bool isEarly = seconds < -Slack;
    if (!IsAlive() || (isEarly && !_hasBegun)) return;
    if (!std::exchange(_hasBegun, true)) Begin();

    const double length = PassLength();
    const bool isEndless = settings.passes == Tween::Forever;
    const bool isOver = !isEndless && seconds + Slack >= length * settings.passes;
    // With a length of 2 and 3 passes, 5 seconds make 2.5: two passes are finished and the third
    // is shown at 0.5. At 6 it is over, and the third is shown at 1 instead of a fourth at 0.
    const double passesDone = length > 0 ? std::max(seconds, 0.0) / length : 0;

    FinishPassesBefore(isOver ? settings.passes - 1 : Maths::SaturatingCast<std::int64_t>(passesDone));
    ShowPass(isOver ? 1 : passesDone - static_cast<double>(_pass));
    Notify(settings.onUpdate);

    // A sequence that plays backwards seeks an entry to before its end. That clears the flag, so
    // `onComplete` is called again on the next forward pass.
    const bool wasComplete = std::exchange(_isComplete, isOver);
    if (isOver && !wasComplete) {
        Notify(settings.onComplete);
    }
}

void Timeline::Rewind() {
    _pass = 0;
    _isComplete = false;
    // Before `Begin` there is no motion to show. `_hasBegun` stays set, so the starting values are
    // not read again.
    if (_hasBegun && IsAlive()) ShowStart();
}

void Timeline::ShowPass(double fraction) {
    // The fraction is turned before it is eased, so a backward pass retraces the curve: 0.25 is
    // eased as 0.75.
    if (IsAlive()) Show(settings.ease(static_cast<float>(IsBackwards(_pass) ? 1 - fraction : fraction)));
}

void Timeline::FinishPassesBefore(std::int64_t pass) {
    // Going from pass 0 to 250, this skips to 150 and plays the last 100. After a step back, the
    // smaller number is simply taken over.
    _pass = std::clamp(_pass, pass - MostPassesAtOnce, pass);
    while (_pass < pass) {
        ShowPass(1);
        ++_pass;
        if (!IsBackwards(_pass) && IsAlive()) ShowStart();
    }
}

void Timeline::Notify(const Callback<>& callback) const {
    if (callback && IsAlive()) callback();
}

MotionTimeline::MotionTimeline(Lifetime owner, double seconds, std::function<Tweens::Motion()> begin)
    : Timeline(std::move(owner), Ease::OutQuad), _seconds(std::max(seconds, 0.0)), _begin(std::move(begin)) {}

SequenceTimeline::~SequenceTimeline() {
    // An entry may still be held elsewhere, and its plain pointer to this sequence would dangle.
    for (const Entry& entry : _entries) {
        entry.timeline->Kill();
        entry.timeline->_parent = nullptr;
    }
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> timeline) {
    // Measured before the newcomer joins, so that it starts where the longest entry so far ends.
    _lastAppendedAt = PassLength();
    Join(std::move(timeline));
}

void SequenceTimeline::Insert(double start, std::shared_ptr<Timeline> timeline) {
    if (!timeline || timeline->IsNested() || timeline.get() == this) return;
    timeline->_parent = this;
    // `Forever` is -1, which would make `WholeLength` negative.
    if (timeline->settings.passes == Tween::Forever) timeline->settings.passes = 1;
    _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, std::move(timeline)});
}

double SequenceTimeline::PassLength() const {
    double length = 0;
    for (const Entry& entry : _entries) length = std::max(length, entry.start + entry.timeline->WholeLength());
    return length;
}

void SequenceTimeline::Show(float progress) {
    const double to = Maths::Clamp01(progress) * PassLength();
    const double from = std::exchange(_position, to);

    // A copy, since a callback may add to the sequence. Entries that this step does not touch must stay quiet, as
    // several may drive the same value.
    std::vector<Entry> touched;
    for (const Entry& entry : _entries) {
        const double end = entry.start + entry.timeline->WholeLength();
        // Going from 1 to 1.5, an entry that ends at 1 is touched, so it reaches its end; one that
        // starts at 2 is not.
        if (entry.start <= std::max(from, to) + Slack && end >= std::min(from, to)) touched.push_back(entry);
    }
    // Going back, the earliest entry is sought last, so its value is the one that stands.
    if (to < from) std::ranges::reverse(touched);
    for (const Entry& entry : touched) entry.timeline->Seek(to - entry.start);
}

void SequenceTimeline::ShowStart() {
    _position = 0;
    for (size_t i = _entries.size(); i-- > 0;) _entries[i].timeline->Rewind();
}
