// Plays the building world's effects, each under an id.
#pragma once

#include "core/entity/GfxPlayer.h"
#include "core/pools/StackObjPool.h"
#include "core/timing/IdList.h"

namespace yard {

class GfxManager : public Tracked {
public:
    /// Answers the effect's id, or 0 while a scene is loading.
    int PlayGfx(std::string_view path, const GfxOptions& options);
    // Unknown ids are ignored.
    void StopGfx(int id);
    void ScaleGfx(int id, float scale);
    void ClearAll();
    void OnLateUpdate(float deltaTime);

    bool IsFull() const { return m_playing.Count() >= kCeiling; }
    void OnLoadScene() { m_sceneLoadingState = true; }
    void OnLoadSceneFinished() { m_sceneLoadingState = false; }

    int fx_level = 2;

private:
    static constexpr std::size_t kCeiling = 100;
    static constexpr std::size_t kMaxPooledPlayers = 50;

    void _Recycle(int id, std::unique_ptr<GfxPlayer> player);

    StackObjPool<GfxPlayer> m_pool{kMaxPooledPlayers};
    IdList<int, std::unique_ptr<GfxPlayer>> m_playing;
    bool m_sceneLoadingState = false;
};

}  // namespace yard
