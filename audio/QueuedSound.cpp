#include "audio/QueuedSound.h"

#include <algorithm>

namespace ostrel::audio {

namespace {

// One is taken per write, a few milliseconds of sound each: this many
// reach well past anything a server holds queued, even without news of
// what it has played.
constexpr std::size_t kMostSnapshots = 64;

} // namespace

const std::vector<std::int16_t>& QueuedSound::renderTo(std::int64_t until)
{
    rendered_.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, until - end_)));
    if (rendered_.empty())
        return rendered_;
    snapshots_.push_back({end_, mixer_});
    if (snapshots_.size() > kMostSnapshots)
        snapshots_.pop_front();
    const bool sounding = mixer_.sounding();
    mixer_.render(rendered_.data(), static_cast<int>(rendered_.size()));
    // A block that began sounding may have gone quiet inside: counted whole, to be safe.
    if (sounding)
        audibleUntil_ = until;
    end_ = until;
    return rendered_;
}

void QueuedSound::skip(std::int64_t frames)
{
    std::vector<std::int16_t> discarded(static_cast<std::size_t>(frames));
    mixer_.render(discarded.data(), static_cast<int>(frames));
    end_ += frames;
}

std::int64_t QueuedSound::seek(std::int64_t frame)
{
    if (frame >= end_) {
        skip(frame - end_);
        return end_;
    }
    const auto after = std::upper_bound(snapshots_.begin(), snapshots_.end(), frame,
                                        [](std::int64_t f, const Snapshot& s) { return f < s.frame; });
    if (after == snapshots_.begin()) {
        if (snapshots_.empty())
            return end_;
        frame = snapshots_.front().frame;
    }
    const auto from = after == snapshots_.begin() ? after : std::prev(after);
    mixer_ = from->mixer;
    end_ = from->frame;
    snapshots_.erase(std::next(from), snapshots_.end());
    skip(frame - end_);
    // What follows is rendered again, and counted again.
    audibleUntil_ = std::min(audibleUntil_, frame);
    return end_;
}

bool QueuedSound::silentFor(std::int64_t frames) const
{
    return !mixer_.sounding() && end_ - audibleUntil_ >= frames;
}

void QueuedSound::playedTo(std::int64_t frame)
{
    // The last snapshot at or before `frame` is still needed to reach it.
    while (snapshots_.size() > 1 && snapshots_[1].frame <= frame)
        snapshots_.pop_front();
}

void QueuedSound::reset()
{
    mixer_ = Mixer(sampleRate_);
    end_ = 0;
    audibleUntil_ = 0;
    snapshots_.clear();
}

} // namespace ostrel::audio
