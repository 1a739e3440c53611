/*
 * Hands out pooled players under ids, ages them each late update and takes finished ones back.
 * StopGfx only begins a fade; the player stays listed until an OnLateUpdate finds it no longer
 * active.
 */
#include "core/entity/GfxManager.h"

namespace yard {

int GfxManager::PlayGfx(std::string_view path, const GfxOptions& options) {
    if (m_sceneLoadingState) return 0;
    const int id = m_playing.Add(m_pool.allocT());
    GfxPlayer& player = **m_playing.Find(id);
    // Comes before the load, which reads the path stored here.
    player.Init(id, path, options);
    player.AsyncCreateObject(LoadPriority::eLow);
    return id;
}

void GfxManager::StopGfx(int id) {
    if (const auto* player = m_playing.Find(id)) (*player)->Stop();
}

void GfxManager::ScaleGfx(int id, float scale) {
    if (const auto* player = m_playing.Find(id)) (*player)->ScaleTo(scale);
}

void GfxManager::ClearAll() {
    m_playing.ForEachNewestFirst([this](int id, auto& player) { _Recycle(id, std::move(player)); });
}

void GfxManager::OnLateUpdate(float deltaTime) {
    m_playing.ForEachNewestFirst([&](int id, auto& player) {
        player->OnLateUpdate(deltaTime);
        if (!player->isActive()) _Recycle(id, std::move(player));
    });
}

void GfxManager::_Recycle(int id, std::unique_ptr<GfxPlayer> player) {
    // The player has already been moved into the parameter, so removing the entry does not destroy
    // it.
    m_playing.Remove(id);
    m_pool.recycle(std::move(player));
}

}  // namespace yard
