/*
 * Builds clips through chained calls that append tracks and events, and samples them. A player
 * turns its running time into clip time with Wrap and then asks each track for its value there.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace yard {

Vec3 Clip::Track::At(float time) const {
    // Finds the first key later than `time`, so the span divided by below is above zero even when
    // keys share a time. A track needs at least one key.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;
    return glm::mix(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
}

Clip& Clip::Position(std::string path, std::vector<Key> keys) {
    tracks.push_back({std::move(path), Property::Position, std::move(keys)});
    return *this;
}

Clip& Clip::Euler(std::string path, std::vector<Key> keys) {
    tracks.push_back({std::move(path), Property::Euler, std::move(keys)});
    return *this;
}

Clip& Clip::Scale(std::string path, std::vector<Key> keys) {
    tracks.push_back({std::move(path), Property::Scale, std::move(keys)});
    return *this;
}

Clip& Clip::Custom(std::string path, Curve curve, std::function<void(SceneObject&, float)> apply) {
    customTracks.push_back({std::move(path), std::move(curve), std::move(apply)});
    return *this;
}

Clip& Clip::At(float time, std::function<void(SceneObject&)> raise) {
    events.push_back({time, std::move(raise)});
    return *this;
}

float Clip::Wrap(float seconds) const {
    // At 5 seconds a loop of length 2 is at 1, while a single play stays at 2. A loop of no length
    // takes the second branch, as fmod by zero gives no number.
    return wrapMode == WrapMode::Loop && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length);
}

}  // namespace yard
