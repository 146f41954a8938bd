// How large a buffer the sound device needs on this machine. The device plays what the sound server has queued while
// the mixer fills the next buffer; a mixer's thread that is kept from its core for longer than that queue lasts leaves
// the listener with a gap. So each buffer is set against the pace of the device, not against the buffer before it: a
// sound server asks for buffers in a rhythm of its own (through PulseAudio, 512 frames come about 9 and 14.5 ms apart
// by turns), and only a buffer that comes later than the pace allows says that the machine is busy.
//  - A buffer is due one buffer's length after the one before, or when it comes, if that is earlier. The pace allows a
//    slack of a thousandth, more than any sound card's clock is off, so that a slow card is never taken for a busy
//    machine. A buffer so late that the device ran dry starts the pace again.
//  - The first buffers of a device say nothing: a new stream may wait for its sound server before it flows.
//  - One late buffer is a hitch. From the second on, the device needs a buffer that outlasts the longest lateness
//    seen, by the share of a buffer that the server still holds when the next is mixed: twice as large, or more, up to
//    four times the device's first.
//  - A device that opens while other threads keep two cores busy or more, now or over the last minute, opens with
//    twice the first buffer, and with four times where they are twice as many as the cores: a machine that is only a
//    little busy (a desktop with a browser and an update running) already keeps the mixer from the device's pace now
//    and then, and the lateness shows in what the mixer does then, but not always before the first song, which would
//    drop out all through. On a machine left quiet it costs nothing; else effects, which share the buffer (and the
//    server's queue, which follows it), are heard later: about 15 ms after they are played with 512 frames, 35 with
//    1024 and 60 with 2048.
#pragma once

#include <chrono>
#include <vector>

class BufferNeed {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr int kSampleRate = 44100;
    static constexpr int kFirstFrames = 512;
    static constexpr int kLargestFrames = 2048;

    explicit BufferNeed(int frames = kFirstFrames);

    /// The buffer to open a device with, from how many threads of other programs were ready to run at a few looks
    /// (the median counts) and the last minute's load average, on a machine of `cores` cores.
    static int openingFrames(std::vector<int> othersRunnable, double loadAverage, int cores);
    /// The same for this machine, as it is now; it looks for a few milliseconds.
    static int openingFramesHere();

    /// After each buffer of the device was mixed, at `at`, music or not.
    void mixed(Time at);

    /// The buffer that the next device should have: this one's, while the mixer keeps its pace.
    int frames() const;
    int getLateBuffers() const { return mLateBuffers; }
    /// In seconds.
    double getLongestLateness() const { return mLongestLateness; }

private:
    int mFrames;
    long mMixed = 0;
    Time mDue;
    int mLateBuffers = 0;
    double mLongestLateness = 0;
};
