/*
 * Keeps scene builders by name and loads scenes at once or through a queue. A single load raises
 * the unloading signal, destroys the old scene, assembles the new root and reports the change; an
 * additive one merely assembles. Queued loads are served in order, the front one advancing with
 * each AdvanceLoads call until it goes through the same immediate load.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/scene/SceneGraph.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard::Scenes {
namespace {

constexpr float kReadyProgress = 0.9f;
/// Building a scene takes one frame; two before it let the loading window be drawn first.
constexpr float kProgressPerFrame = kReadyProgress / 2;

struct PendingLoad {
    std::string name;
    SceneLoadMode mode;
    std::shared_ptr<SceneLoad> state;
};

struct Catalogue {
    std::map<std::string, std::function<void(SceneObject&)>> builders;
    std::deque<PendingLoad> pending;
    std::string activeName;
    Signal<> unloading;
    Signal<const std::string&, const std::string&> activeChanged;
};

}  // namespace

void Register(std::string name, std::function<void(SceneObject&)> build) {
    // Registering a name again replaces its builder.
    Service<Catalogue>().builders[std::move(name)] = std::move(build);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : Service<Catalogue>().builders) names.push_back(entry.first);
    return names;
}

void Load(const std::string& name, SceneLoadMode mode) {
    Catalogue& catalogue = Service<Catalogue>();
    const auto found = catalogue.builders.find(name);
    // Checked before anything is torn down, which is why an unknown name costs nothing.
    if (found == catalogue.builders.end()) return Log::Error("there is no scene \"{}\"", name);
    if (mode == SceneLoadMode::Additive) {
        SceneObject::Assemble(name, nullptr, found->second);
        return;
    }
    Guarded([&] { catalogue.unloading.Raise(); });
    Service<SceneGraph>().DestroyScene();
    // Changed before assembly, so that the builder and waking components already read the new name
    // from ActiveName.
    const std::string previous = std::exchange(catalogue.activeName, name);
    SceneObject::Assemble(name, nullptr, found->second);
    Guarded([&] { catalogue.activeChanged.Raise(previous, name); });
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneLoadMode mode) {
    auto state = std::make_shared<SceneLoad>();
    Service<Catalogue>().pending.push_back({std::move(name), mode, state});
    return state;
}

bool IsLoading() {
    return !Service<Catalogue>().pending.empty();
}

const std::string& ActiveName() {
    return Service<Catalogue>().activeName;
}

Signal<>& Unloading() {
    return Service<Catalogue>().unloading;
}

Signal<const std::string&, const std::string&>& ActiveChanged() {
    return Service<Catalogue>().activeChanged;
}

void AdvanceLoads() {
    auto& pending = Service<Catalogue>().pending;
    if (pending.empty()) return;
    // A copy, because the entry leaves the queue before its last use.
    const PendingLoad load = pending.front();
    if (load.state->progress < kReadyProgress) {
        // Progress goes 0, 0.45, 0.9 over two calls; the third loads, if activation is allowed.
        load.state->progress = std::min(load.state->progress + kProgressPerFrame, kReadyProgress);
    } else if (load.state->allowActivation) {
        // Removed before loading, so that the builder can queue further loads without disturbing
        // this one.
        pending.pop_front();
        Load(load.name, load.mode);
        load.state->progress = 1;
        load.state->isDone = true;
    }
}

}  // namespace yard::Scenes
