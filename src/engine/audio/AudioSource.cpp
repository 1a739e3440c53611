/*
 * Plays sounds through SDL_mixer by way of one shared mixer, which owns the device, the loaded
 * samples and a record of which source last started each channel. A source asks the mixer for a
 * channel and keeps the number just for its own clip; one-shots are found again through the
 * record. That is how muting, pausing and disabling reach all sounds of a source.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/system/Application.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 16;
/// The same sound started twice within this time would only be louder, and could clip.
constexpr float kLeastRepeatGap = 0.03f;

/// The audio device. Without one, every call does nothing.
class Mixer {
public:
    Mixer() {
        if (!Application::Current().Config().isSoundOn) return;
        m_hasSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        m_isOpen = m_hasSubsystem && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
        if (m_isOpen) {
            Mix_AllocateChannels(kChannelCount);
        } else {
            Log::Warning("no audio device ({}); playing without sound", SDL_GetError());
        }
    }

    // The order matters: channels stop before the samples they read are freed, and the samples are
    // freed while SDL_mixer is still open.
    ~Mixer() {
        if (m_isOpen) Mix_HaltChannel(-1);
        m_sounds.clear();
        if (m_isOpen) Mix_CloseAudio();
        if (m_hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The channel, or -1.
    int Start(const AudioSource& source, const AudioClip& clip, bool isLooping, float loudness) {
        if (!m_isOpen) return -1;
        Sound& sound = _SoundOf(clip);
        // Gives -1 when all 16 channels are busy; the new sound is then dropped and the running
        // ones go on.
        const int channel = Mix_GroupAvailable(-1);
        const bool isEcho = !isLooping && Time::RealNow() - sound.lastStart < kLeastRepeatGap;
        if (!sound.chunk || channel < 0 || isEcho) return -1;
        sound.lastStart = Time::RealNow();
        m_owners[channel] = source.Life();
        // A channel keeps the volume of its last sound, so it is set before playing begins.
        SetLoudness(channel, loudness);
        return Mix_PlayChannel(channel, sound.chunk.get(), isLooping ? -1 : 0);
    }

    static void SetLoudness(int channel, float loudness) {
        Mix_Volume(channel, static_cast<int>(loudness * MIX_MAX_VOLUME));
    }

    // Channels are reused, so a remembered number may by now play another source's sound; the
    // owner is compared too. A paused channel still counts as busy.
    bool IsBusy(const AudioSource& source, int channel) const {
        return channel >= 0 && m_owners[channel] == source.Life() && Mix_Playing(channel);
    }

    template <class F>
    void ForChannelsOf(const AudioSource& source, F action) const {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (IsBusy(source, channel)) action(channel);
        }
    }

    Signal<const AudioClip&> heard;

private:
    struct Sound {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        // Below zero, so that a sound first played at time 0 is not taken for a repeat.
        float lastStart = -1;
    };

    // A file that fails to load keeps its empty entry, so the error is logged once and the file is
    // not read again.
    Sound& _SoundOf(const AudioClip& clip) {
        const auto [entry, isNew] = m_sounds.try_emplace(clip.file);
        if (isNew) {
            entry->second.chunk.reset(Mix_LoadWAV(clip.file.c_str()));
            if (!entry->second.chunk) Log::Error("cannot read the sound {}: {}", clip.file.string(), SDL_GetError());
        }
        return entry->second;
    }

    std::map<std::filesystem::path, Sound> m_sounds;
    std::array<Lifetime, kChannelCount> m_owners;
    bool m_hasSubsystem = false;
    bool m_isOpen = false;
};

}  // namespace

Signal<const AudioClip&>& AudioSource::Heard() {
    return Service<Mixer>().heard;
}

// Opening the device takes a moment, which belongs in start-up and not in the first merge.
void AudioSource::OnWake() {
    Service<Mixer>();
}

// The signal comes before the mixer decides, so it is raised even for a sound that then gets no
// channel.
int AudioSource::_Start(const AudioClip& sound, bool isLooping) {
    if (!m_isMuted) Heard().Raise(sound);
    return Service<Mixer>().Start(*this, sound, isLooping, _Loudness());
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    m_isPlaying = true;
    m_clipChannel = _Start(*clip, loops);
}

void AudioSource::Stop() {
    if (Service<Mixer>().IsBusy(*this, m_clipChannel)) Mix_HaltChannel(m_clipChannel);
    m_clipChannel = -1;
    m_isPlaying = false;
}

// A looping source counts as playing until `Stop`, even if it got no channel; otherwise the clip's
// channel decides.
bool AudioSource::IsPlaying() const {
    return m_isPlaying && (loops || Service<Mixer>().IsBusy(*this, m_clipChannel));
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound) {
    if (sound) _Start(*sound, false);
}

void AudioSource::SetMuted(bool isMuted) {
    m_isMuted = isMuted;
    Service<Mixer>().ForChannelsOf(*this, [this](int channel) { Mixer::SetLoudness(channel, _Loudness()); });
}

void AudioSource::OnDisable() {
    // Resets the clip's state; the line after it halts the one-shots that are still running.
    Stop();
    Service<Mixer>().ForChannelsOf(*this, Mix_HaltChannel);
}

void AudioSource::OnAppPause(bool isPaused) {
    Service<Mixer>().ForChannelsOf(*this, isPaused ? Mix_Pause : Mix_Resume);
}

}  // namespace yard
