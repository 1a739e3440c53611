// Loads a scene, holding it back until it is ready, and reports progress and arrival.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/resources/AsyncLoadResult.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace yard {

class SceneSwitcher : public Component {
public:
    static SceneSwitcher& Instance();

    /// Ignored, callbacks and all, while another load is under way.
    void AsyncLoadScene(std::string sceneName, std::function<void()> onLoaded,
                        std::function<void(float)> updateProgress, SceneLoadMode mode = SceneLoadMode::Single);
    /// False while another load is under way.
    bool LoadScene(std::string sceneName, SceneLoadMode mode = SceneLoadMode::Single);

    float progress() const;
    LoadState state() const { return m_state; }
    void setState(LoadState state) { m_state = state; }
    void _reset();

private:
    void OnWake() override;
    void OnSceneChanged(const std::string& previous, const std::string& next);
    Routine co_LoadSceneAsync(SceneLoadMode mode);

    LoadState m_state = LoadState::e_invalid;
    std::shared_ptr<SceneLoad> m_op;
    std::string m_sceneName;
    std::function<void()> m_onloadedCB;
    std::function<void(float)> m_updateProgressCB;
};

}  // namespace yard
