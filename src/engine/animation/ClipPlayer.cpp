/*
 * Advances the weight and time of every enabled clip, then blends their poses into one. Blend and
 * Stop only change an entry's settings; the work happens in _Animate, which collects the playing
 * entries by layer, mixes them and shows the result. Custom tracks are not mixed but come from the
 * clip with the greatest weight.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/system/Time.h"

namespace yard {

ClipPlayer& ClipPlayer::AddClip(std::string name, ClipPtr clip) {
    // The clip must not be null. Entries live in a deque, so pointers handed out by State stay
    // valid when more clips are added.
    m_entries.push_back({{std::move(name), clip->length, clip->wrapMode}, {clip}});
    return *this;
}

ClipPlayer::Entry* ClipPlayer::_Find(std::string_view name) {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found == m_entries.end() ? nullptr : &*found;
}

ClipState* ClipPlayer::State(std::string_view name) {
    return _Find(name);
}

bool ClipPlayer::IsPlaying(std::string_view name) {
    const Entry* entry = _Find(name);
    return entry && entry->enabled;
}

void ClipPlayer::Blend(std::string_view name, float weight, float seconds) {
    Entry* entry = _Find(name);
    if (!entry) return;
    entry->enabled = true;
    entry->targetWeight = weight;
    if (seconds <= 0) entry->weight = weight;
    // Going from 0.25 to 1 in half a second gives 1.5 per second.
    entry->weightPerSecond = seconds > 0 ? std::abs(weight - entry->weight) / seconds : 0;
    _KeepMoving();
}

void ClipPlayer::Stop(std::string_view name) {
    Entry* entry = _Find(name);
    if (!entry) return;
    entry->enabled = false;
    // The weight is left alone, so a later timed Blend starts from it.
    entry->time = entry->weightPerSecond = 0;
}

void ClipPlayer::OnFirstFrame() {
    Blend(defaultClip, 1, 0);
}

bool ClipPlayer::_Animate() {
    const float delta = Time::Delta();
    m_playing.clear();
    for (Entry& entry : m_entries) {
        if (!entry.enabled) continue;
        // Every playing entry is bound before mixing starts, because binding can lengthen the rest
        // pose that the mixed poses are copied from.
        _Bind(entry);
        const float reach = entry.weightPerSecond * delta;
        const float gap = entry.targetWeight - entry.weight;
        // With a reach of 0.3 and a target of 1, a weight of 0.2 becomes 0.5, while 0.9 lands on 1
        // without overshooting.
        entry.weight = std::abs(gap) <= reach ? entry.targetWeight : entry.weight + std::copysign(reach, gap);
        const float before = std::exchange(entry.time, entry.time + delta * entry.speed);
        _RaiseEvents(*entry.clip, before, entry.time);
        // Keeps the list ordered by layer, and entries of one layer in the order they were added.
        m_playing.insert(std::ranges::upper_bound(m_playing, entry.layer, {}, &Entry::layer), &entry);
    }
    if (m_playing.empty()) return false;
    _MixPlaying();
    _Show(m_pose);
    const Entry& leader = **std::ranges::max_element(m_playing, {}, &Entry::weight);
    _ShowCustom(leader, leader.time);
    return true;
}

// From the top layer down, each clip takes its share of the weight that the layers above have left.
void ClipPlayer::_MixPlaying() {
    m_pose = _RestPose();
    float layerShare = 1;
    float total = 0;
    int layer = m_playing.back()->layer;
    for (auto each = m_playing.rbegin(); each != m_playing.rend(); ++each) {
        const Entry& entry = **each;
        // The share is fixed for a whole layer, so clips within it do not cover each other. A
        // weight of 0.25 above leaves 0.75 to the next layer.
        if (std::exchange(layer, entry.layer) != entry.layer) layerShare = std::max(1 - total, 0.0f);
        const float share = entry.weight * layerShare;
        if (entry.blendMode == ClipBlendMode::Additive || share <= 0) continue;
        total += share;
        m_layerPose = _RestPose();
        _Mix(m_layerPose, entry, entry.time, 1);
        // A running average: the first clip replaces the rest pose entirely, and a second with
        // share 0.75 after 0.25 is mixed in at 0.75 / 1. A lone clip therefore shows in full at
        // any weight above zero.
        for (std::size_t i = 0; i < m_pose.size(); ++i) m_pose[i] = glm::mix(m_pose[i], m_layerPose[i], share / total);
    }
    for (const Entry* entry : m_playing) {
        if (entry->blendMode != ClipBlendMode::Additive) continue;
        m_layerPose = _RestPose();
        _Mix(m_layerPose, *entry, entry->time, entry->weight);
        // Only the weighted departure from rest is added, on top of the finished blend.
        for (std::size_t i = 0; i < m_pose.size(); ++i) m_pose[i] += m_layerPose[i] - _RestPose()[i];
    }
}

}  // namespace yard
