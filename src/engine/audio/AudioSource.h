// Plays sounds: one clip of its own, which may loop, and any number of overlapping one-shots.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace yard {

class AudioSource : public Component {
public:
    /// Plays `clip` from its start, in place of what the last `Play` began.
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& sound);

    bool IsMuted() const { return m_isMuted; }
    /// Muted sounds run on unheard.
    void SetMuted(bool isMuted);

    /// Raised for every clip that any source starts unmuted, with or without an audio device.
    static Signal<const AudioClip&>& Heard();

    std::shared_ptr<AudioClip> clip;
    bool loops = false;
    float volume = 1;

private:
    void OnWake() override;
    void OnDisable() override;
    void OnAppPause(bool isPaused) override;
    int _Start(const AudioClip& sound, bool isLooping);
    float _Loudness() const { return m_isMuted ? 0 : volume; }

    int m_clipChannel = -1;
    bool m_isPlaying = false;
    bool m_isMuted = false;
};

}  // namespace yard
