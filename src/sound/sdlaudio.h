#pragma once

// The SDL audio calls the output stream makes, found in SDL's shared library the first time
// sound is needed instead of when the program starts. SDL brings some thirty libraries of its
// own (X11 and Wayland support, PulseAudio, ALSA, codecs) that the first window does not
// need: loaded at start they cost the first paint time and memory. SDL's headers give the
// types and signatures; nothing links SDL itself.
#include <SDL.h>

namespace gamutor::audio {

struct SdlAudio {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_EventState) EventState;
    decltype(&::SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&::SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&::SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&::SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
    decltype(&::SDL_LockAudioDevice) LockAudioDevice;
    decltype(&::SDL_UnlockAudioDevice) UnlockAudioDevice;
    decltype(&::SDL_NewAudioStream) NewAudioStream;
    decltype(&::SDL_AudioStreamPut) AudioStreamPut;
    decltype(&::SDL_AudioStreamFlush) AudioStreamFlush;
    decltype(&::SDL_AudioStreamAvailable) AudioStreamAvailable;
    decltype(&::SDL_AudioStreamGet) AudioStreamGet;
    decltype(&::SDL_FreeAudioStream) FreeAudioStream;
};

// The calls, loading SDL on the first use; nullptr when SDL cannot be loaded or lacks one of
// them (the reason goes once to the program's warnings), and then there is no sound. Loaded
// once and kept for the life of the process.
const SdlAudio* Sdl();

} // namespace gamutor::audio
