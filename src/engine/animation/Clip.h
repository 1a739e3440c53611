// A keyframed animation of an object and its descendants, written in code:
//
//   auto pop = std::make_shared<Clip>(0.3f);
//   pop->Scale("Model", {{0, Vec3(0)}, {0.3f, Vec3(1), Ease::OutBack}});
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/resources/Asset.h"

namespace yard {

class SceneObject;

enum class WrapMode { Once, Loop };

class Clip : public Asset {
public:
    enum class Property { Position, Euler, Scale };

    struct Key {
        float time;
        Vec3 value;
        /// How the value gets here from the key before.
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        std::string path;
        Property property;
        std::vector<Key> keys;

        Vec3 At(float time) const;
    };

    struct CustomTrack {
        std::string path;
        Curve curve;
        std::function<void(SceneObject&, float)> apply;
    };

    struct Event {
        float time;
        std::function<void(SceneObject& root)> raise;
    };

    explicit Clip(float seconds, WrapMode wrap = WrapMode::Once) : length(seconds), wrapMode(wrap) {}

    // Local values of the descendant at `path`; an empty path is the animated object itself.
    Clip& Position(std::string path, std::vector<Key> keys);
    Clip& Euler(std::string path, std::vector<Key> keys);
    Clip& Scale(std::string path, std::vector<Key> keys);
    /// Any other number, such as an alpha. These are not blended: the leading clip sets them.
    Clip& Custom(std::string path, Curve curve, std::function<void(SceneObject&, float)> apply);
    Clip& At(float time, std::function<void(SceneObject& root)> raise);

    /// Where in the clip a player is after playing for `seconds`.
    float Wrap(float seconds) const;

    float length;
    WrapMode wrapMode;
    std::vector<Track> tracks;
    std::vector<CustomTrack> customTracks;
    std::vector<Event> events;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace yard
