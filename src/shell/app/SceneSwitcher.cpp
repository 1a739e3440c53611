/*
 * Loads one scene at a time and tells the caller how far it is and when it has arrived. An
 * asynchronous load stores its callbacks, runs as a routine that holds activation back, and is
 * finished by the change of active scene, which sets the state and calls back. The state is the
 * lock: both ways of loading refuse to start while it is e_loading.
 */
#include "shell/app/SceneSwitcher.h"

#include "core/access/SingletonMono.h"

namespace yard {
namespace {

/// Where a held-back load stops, and what is reported in its place.
constexpr float kHeldProgress = 0.9f;
constexpr float kNearlyDone = 0.99f;

}  // namespace

SceneSwitcher& SceneSwitcher::Instance() {
    using Slot = InstanceGetter<SceneSwitcher>;
    if (!Slot::instance()) Slot::setInstance(FindComponent<SceneSwitcher>());
    return PersistentComponent<SceneSwitcher>("SceneSwitcher");
}

void SceneSwitcher::OnWake() {
    Object().KeepAcrossScenes();
    Scenes::ActiveChanged().Connect(*this, &SceneSwitcher::OnSceneChanged);
}

void SceneSwitcher::AsyncLoadScene(std::string sceneName, std::function<void()> onLoaded,
                                   std::function<void(float)> updateProgress, SceneLoadMode mode) {
    if (m_state == LoadState::e_loading) return;
    m_sceneName = std::move(sceneName);
    m_onloadedCB = std::move(onLoaded);
    m_updateProgressCB = std::move(updateProgress);
    m_state = LoadState::e_loading;
    StartRoutine(co_LoadSceneAsync(mode));
}

Routine SceneSwitcher::co_LoadSceneAsync(SceneLoadMode mode) {
    // The local copy keeps the load alive for this routine even if _reset clears m_op between
    // frames.
    const auto load = m_op = Scenes::LoadAsync(m_sceneName, mode);
    load->allowActivation = false;
    while (load->progress < kHeldProgress) {
        if (m_updateProgressCB) m_updateProgressCB(load->progress);
        co_yield NextFrame();
    }
    // Emptied before the call, so it cannot fire again. A caller may see 0.3, 0.6 and then 0.99,
    // but this routine never reports 1.
    if (const auto report = std::exchange(m_updateProgressCB, {})) report(kNearlyDone);
    load->allowActivation = true;
    while (!load->isDone) co_yield NextFrame();
}

bool SceneSwitcher::LoadScene(std::string sceneName, SceneLoadMode mode) {
    if (m_state == LoadState::e_loading) return false;
    // Drops callbacks left by an earlier load, which the coming scene change would otherwise call.
    _reset();
    m_sceneName = std::move(sceneName);
    m_state = LoadState::e_loading;
    Scenes::Load(m_sceneName, mode);
    m_state = LoadState::e_loaded;
    return true;
}

float SceneSwitcher::progress() const {
    // Gives 1 whenever no load is running, even before the first one.
    return m_state == LoadState::e_loading && m_op && !m_op->isDone ? m_op->progress : 1;
}

void SceneSwitcher::_reset() {
    m_op.reset();
    m_onloadedCB = nullptr;
    m_updateProgressCB = nullptr;
    m_state = LoadState::e_invalid;
}

void SceneSwitcher::OnSceneChanged(const std::string&, const std::string&) {
    m_state = LoadState::e_loaded;
    // Taken out of the member before it runs, so the callback can start another load and store a
    // new one without overwriting itself. The state is already e_loaded by then, so that load is
    // not refused.
    if (const auto onLoaded = std::exchange(m_onloadedCB, {})) onLoaded();
}

}  // namespace yard
