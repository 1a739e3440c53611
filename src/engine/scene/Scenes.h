// Scenes by name: loading one replaces every object that is not kept across scenes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Signal.h"

namespace yard {

class SceneObject;

enum class SceneLoadMode { Single, Additive };

/// An asynchronous scene load under way.
struct SceneLoad {
    /// While false, the progress stops at 0.9 and the old scene stays.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

namespace Scenes {

/// `build` fills the scene's root object, which has the scene's name.
void Register(std::string name, std::function<void(SceneObject& root)> build);
std::vector<std::string> Names();

/// A name that is not registered is a logged error, and the old scene stays.
void Load(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
bool IsLoading();

const std::string& ActiveName();
/// Raised just before the old scene is destroyed.
Signal<>& Unloading();
/// Raised with the previous and the new name, once the new scene has woken.
Signal<const std::string&, const std::string&>& ActiveChanged();

/// The application's side: once a frame.
void AdvanceLoads();

}  // namespace Scenes
}  // namespace yard
