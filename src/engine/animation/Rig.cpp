/*
 * Links clips to scene objects and writes the mixed poses to them. Binding turns each track into
 * an index into the rig's channels, shared by its clips, so a pose is simply a list of values in
 * channel order. A runner service calls _Animate on the listed rigs once per animation phase and
 * drops those that have come to rest until _KeepMoving lists them again.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard {

// Holds references, not ownership: a rig destroyed while listed is skipped and then removed.
class RigRunner {
public:
    RigRunner() {
        Application::Current().AddToFrame(FramePhase::Animation, [this] { _Run(); });
    }

    void Add(Rig& rig) { m_rigs.push_back(rig); }

private:
    void _Run() {
        // Goes by index and rereads the size, because an event may list another rig and make the
        // vector reallocate. A rig added this way still runs in the same pass.
        for (std::size_t i = 0; i < m_rigs.size(); ++i) {
            Rig* rig = m_rigs[i].Get();
            if (!rig) continue;
            rig->m_isMoving = false;
            // An event may start another clip, which sets the flag itself.
            if (rig->IsRunning()) Guarded([rig] { rig->m_isMoving |= rig->_Animate(); });
        }
        // Assigns m_isListed as it filters, so that flag and list agree and a dropped rig can be
        // added again.
        std::erase_if(m_rigs, [](const Ref<Rig>& rig) { return !rig || !(rig->m_isListed = rig->m_isMoving); });
    }

    std::vector<Ref<Rig>> m_rigs;
};

Vec3 Rig::Channel::Read() const {
    // A missing target still occupies a channel, which keeps channel and track indices in step.
    if (!object) return Vec3(0);
    switch (property) {
        case Clip::Property::Position: return object->LocalPosition();
        case Clip::Property::Euler: return object->LocalEuler();
        default: return object->LocalScale();
    }
}

SceneObject* Rig::_Target(const std::string& path) const {
    SceneObject* target = path.empty() ? &Object() : Object().Find(path);
    if (!target) Log::Error("a clip on {} animates \"{}\", which is missing", Object().Path(), path);
    return target;
}

void Rig::_Bind(BoundClip& bound) {
    // Binds once; a clip with no tracks at all comes through again and finds nothing to do.
    if (!bound.channels.empty() || !bound.customTargets.empty()) return;
    for (const Clip::Track& track : bound.clip->tracks) {
        const Channel channel{_Target(track.path), track.property};
        // For an unknown channel the search yields the list's size, which is the index the channel
        // gets when appended below.
        bound.channels.push_back(std::ranges::find(m_channels, channel) - m_channels.begin());
        if (bound.channels.back() < m_channels.size()) continue;
        m_channels.push_back(channel);
        // What the object holds at the first binding becomes its rest value, for every clip that
        // uses the channel.
        m_restPose.push_back(channel.Read());
        m_shownPose.push_back(channel.Read());
    }
    for (const Clip::CustomTrack& track : bound.clip->customTracks) bound.customTargets.push_back(_Target(track.path));
}

void Rig::_Mix(Pose& pose, const BoundClip& bound, float seconds, float weight) {
    const float time = bound.clip->Wrap(seconds);
    for (std::size_t i = 0; i < bound.channels.size(); ++i) {
        Vec3& value = pose[bound.channels[i]];
        // A weight of 1 replaces the value, and smaller ones move it part of the way.
        value = glm::mix(value, bound.clip->tracks[i].At(time), weight);
    }
}

// Only what the animation changes is written, so that code may move whatever the clip leaves alone.
void Rig::_Show(const Pose& pose) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        SceneObject* object = m_channels[i].object.Get();
        // Stores the new value and compares the former one with it in a single step.
        if (!object || std::exchange(m_shownPose[i], pose[i]) == pose[i]) continue;
        switch (m_channels[i].property) {
            case Clip::Property::Position: object->SetLocalPosition(pose[i]); break;
            case Clip::Property::Euler: object->SetLocalEuler(pose[i]); break;
            case Clip::Property::Scale: object->SetLocalScale(pose[i]); break;
        }
    }
}

void Rig::_ShowCustom(const BoundClip& bound, float seconds) {
    for (std::size_t i = 0; i < bound.customTargets.size(); ++i) {
        const Clip::CustomTrack& track = bound.clip->customTracks[i];
        if (bound.customTargets[i])
            track.apply(*bound.customTargets[i], track.curve.Evaluate(bound.clip->Wrap(seconds)));
    }
}

void Rig::_RaiseEvents(const Clip& clip, float from, float to) {
    for (const Clip::Event& event : clip.events) {
        float due = event.time;
        // Moves the event to its first repeat at or after `from`. With length 2, an event at 0.5
        // and `from` at 4.2, ceil(3.7 / 2) = 2 loops make it due at 4.5.
        if (clip.wrapMode == WrapMode::Loop && from > due) due += std::ceil((from - due) / clip.length) * clip.length;
        // The start counts and the end does not, so consecutive steps never raise the same moment
        // twice.
        if (from <= due && due < to) event.raise(Object());
    }
}

void Rig::_KeepMoving() {
    m_isMoving = true;
    // The exchange keeps a rig from being listed, and so advanced, twice.
    if (!std::exchange(m_isListed, true)) Service<RigRunner>().Add(*this);
}

}  // namespace yard
