/*
 * Plays looping music on one source and single effects on another, with clips looked up by name in
 * AudioAssetMgr. OnWake makes both sources, so it must run before the other methods.
 */
#include "shell/AudioMgr.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "gamedata/GameDataMgr.h"

namespace yard {

void AudioMgr::OnWake() {
    m_bgMusic = Object().Add<AudioSource>();
    m_bgMusic->loops = true;
    m_sound = Object().Add<AudioSource>();
}

void AudioMgr::Init() {
    SetAudioEnable(GameDataMgr::instance().CanPlayVoice());
}

void AudioMgr::SetAudioEnable(bool enable) {
    // Muting does not stop the music.
    m_bgMusic->SetMuted(!enable);
    m_sound->SetMuted(!enable);
}

void AudioMgr::PlayBgMusic(AudioAssetName name) {
    const auto clip = AudioAssetMgr::instance().GetAudioClip(name);
    // A missing clip leaves the current music playing.
    if (!clip || (m_bgMusic->IsPlaying() && m_bgMusic->clip == clip)) return;
    m_bgMusic->clip = clip;
    m_bgMusic->Play();
}

void AudioMgr::StopBGM() {
    m_bgMusic->Stop();
}

void AudioMgr::PlayGameAudio(AudioAssetName name) {
    m_sound->PlayOneShot(AudioAssetMgr::instance().GetAudioClip(name));
}

void AudioMgr::PlayComboSound(int combo) {
    static_assert(static_cast<int>(AudioAssetName::None) == 0 && static_cast<int>(AudioAssetName::BallComb1) == 1);
    // The combo serves as the enum value: 9 is cut to BallComb7, and 0 or less becomes None.
    PlayGameAudio(static_cast<AudioAssetName>(std::clamp(combo, 0, static_cast<int>(AudioAssetName::BallComb7))));
}

}  // namespace yard
