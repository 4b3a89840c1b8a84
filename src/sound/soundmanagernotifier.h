#pragma once

namespace gamutor {

// The one listener of the sound manager. Calls are synchronous, on the UI thread.
class SoundManagerNotifier {
public:
    virtual ~SoundManagerNotifier() = default;
    virtual void SoundLoaded(int BufferIndex) { (void)BufferIndex; }
    virtual void SoundPlayStart(int BufferIndex) { (void)BufferIndex; }
    virtual void SoundPlayEnd(int BufferIndex) { (void)BufferIndex; }
    virtual void SoundUnloaded(int BufferIndex) { (void)BufferIndex; }
};

} // namespace gamutor
