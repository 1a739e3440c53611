// Plays several clips at once, each with a weight; a higher layer covers the lower ones by its weight.
#pragma once

#include <deque>
#include <string_view>

#include "engine/animation/Rig.h"

namespace yard {

enum class ClipBlendMode { Blend, Additive };

struct ClipState {
    std::string name;
    float length = 0;
    WrapMode wrapMode = WrapMode::Once;
    ClipBlendMode blendMode = ClipBlendMode::Blend;
    float speed = 1;
    float weight = 0;
    float time = 0;
    int layer = 0;
    bool enabled = false;
};

class ClipPlayer : public Rig {
public:
    ClipPlayer& AddClip(std::string name, ClipPtr clip);

    /// Null when the player has no such clip.
    ClipState* State(std::string_view name);
    bool IsPlaying(std::string_view name);
    /// Enables the clip and moves its weight to `weight` over `seconds`. A clip that plays once holds its last pose.
    void Blend(std::string_view name, float weight, float seconds);
    /// Disables and rewinds the clip.
    void Stop(std::string_view name);

    /// Plays by itself when the component is enabled; empty for none.
    std::string defaultClip;

private:
    struct Entry : ClipState, BoundClip {
        float targetWeight = 0;
        float weightPerSecond = 0;
    };

    void OnFirstFrame() override;
    void OnEnable() override { _KeepMoving(); }
    bool _Animate() override;
    Entry* _Find(std::string_view name);
    void _MixPlaying();

    std::deque<Entry> m_entries;
    std::vector<Entry*> m_playing;
    Pose m_pose;
    Pose m_layerPose;
};

}  // namespace yard
