// The one place that plays sound: music on one source, effects on another.
#pragma once

#include "core/access/SingletonMono.h"
#include "core/resources/AudioAssetMgr.h"

namespace yard {

class AudioSource;

class AudioMgr : public SingletonMono<AudioMgr> {
public:
    /// Follows the player's sound setting.
    void Init();
    void SetAudioEnable(bool enable);

    /// Music that is playing already goes on undisturbed.
    void PlayBgMusic(AudioAssetName name);
    void StopBGM();
    void PlayGameAudio(AudioAssetName name);
    /// A higher note for each merge of a chain, up to the seventh.
    void PlayComboSound(int combo);

private:
    void OnWake() override;

    Ref<AudioSource> m_bgMusic;
    Ref<AudioSource> m_sound;
};

}  // namespace yard
