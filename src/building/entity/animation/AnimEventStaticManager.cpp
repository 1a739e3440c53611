/*
 * Holds one list of timed events per clip name, filled with the workers' footfalls on construction
 * and open to more. Both ways of adding end in `_Insert`, which keeps a list sorted, because
 * playback stops at the first event that is not yet due.
 */
#include "building/entity/animation/AnimEventStaticManager.h"

#include <algorithm>

#include "building/data/BuildingDefine.h"

namespace yard {
namespace {

constexpr float kShortestGfx = 0.1f;
constexpr float kDustSeconds = 1;

struct Footfall {
    float time;
    Vec3 offset;
};

constexpr Footfall kFootfalls[] = {{0.26f, {-0.03f, 0.05f, 0}}, {0.8f, {0.12f, 0.05f, 0}}};

}  // namespace

// Both walks, empty-handed and carrying, get the same two puffs at the same times.
AnimEventStaticManager::AnimEventStaticManager() {
    for (const char* anim : {"worker_walk", "worker_Takewalk"}) {
        for (const auto& [time, offset] : kFootfalls) {
            AddGfxEvent(anim, time, {kDustSeconds, std::string(BuildingDefine::workerStepGfx), "root", offset});
        }
    }
}

void AnimEventStaticManager::AddGfxEvent(std::string_view anim, float createTime, GfxEventStatic gfx) {
    // An effect left at the default duration of 0 gets 0.1 seconds.
    gfx.m_duration = std::max(gfx.m_duration, kShortestGfx);
    _Insert(anim, {createTime, std::move(gfx)});
}

void AnimEventStaticManager::AddAudioEvent(std::string_view anim, float createTime, AudioEventStatic audio) {
    _Insert(anim, {createTime, std::move(audio)});
}

// Looking up adds no entry, unlike `RegAnim`. The pointer stays good while other clips are added,
// but not past `Release`.
const AnimEventStaticManager::EventList* AnimEventStaticManager::GetAnimEvents(std::string_view anim) const {
    const auto found = m_AnimEventStMap.find(anim);
    return found == m_AnimEventStMap.end() ? nullptr : &found->second;
}

void AnimEventStaticManager::_Insert(std::string_view anim, AnimEventStatic event) {
    EventList& events = RegAnim(anim);
    // The upper bound puts an event behind those of equal time, so they fire in the order they
    // were added.
    const auto place = std::ranges::upper_bound(events, event.CreateTime, {}, &AnimEventStatic::CreateTime);
    events.insert(place, std::move(event));
}

}  // namespace yard
