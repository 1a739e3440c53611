/*
 * Sets up the services, turns each frame and takes everything down again. The constructor locks
 * the save folder and publishes itself before it makes any service; the destructor destroys the
 * scene, saves and only then drops the services and the lock. A frame settles the pause state and
 * the clocks first, then runs input, the game or just the overlay, layout, drawing and the work
 * left for the end. Once a failure is recorded, later frames and saves do nothing.
 */
#include "engine/system/Application.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "engine/input/Input.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/system/Error.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Prefs.h"
#include "engine/system/Random.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

/// After a stall the game slows down instead of catching up in one leap.
constexpr float kLongestFrame = 0.1f;
constexpr double kSaveRetrySeconds = 1;

Application* s_current = nullptr;

}  // namespace

Application::Application(AppConfig config) : m_config(std::move(config)) {
    if (!std::filesystem::is_directory(Files::AssetDir())) {
        throw FatalError(fmt::format("the asset folder {} is missing", Files::AssetDir().string()));
    }
    _LockSaveDir();
    // Set before the services are made, because code such as `Files::SaveDir` reaches the
    // configuration through `Current`.
    s_current = this;
    detail::DestroyServices();

    Log::SetPrintLevel(m_config.isVerbose ? LogLevel::Info : LogLevel::Warning);
    Screen::SetResolution(m_config.screenSize);
    Random::Source() = RandomSource(m_config.seed ? *m_config.seed : std::random_device()());
    TimeState& time = Service<TimeState>();
    if (m_config.virtualUnixSeconds) {
        time.isCalendarVirtual = true;
        // Converts Unix seconds to ticks on the clock's own scale: a setting of 10 gives
        // `kUnixEpochTicks` plus ten times `kTicksPerSecond`.
        time.calendarOffset = Clock::kUnixEpochTicks + *m_config.virtualUnixSeconds * Clock::kTicksPerSecond;
    }
    Prefs::Open(m_config.saveDir / "save.db");
    // Made now so that they outlive every service of the game.
    Service<SceneGraph>();
    Service<Scheduler>();
}

Application::~Application() {
    m_isQuitting = true;
    SceneGraph& scene = Service<SceneGraph>();
    if (!m_failure) scene.TellQuit();
    scene.DestroyEverything();
    Service<Scheduler>().Clear();
    // Zero makes the retry due at once, so the last `_Save` commits and retries failed files even
    // if the previous attempt was a moment ago.
    m_nextSaveRetry = 0;
    _Save();
    // The callbacks belong to services, so they are dropped before the services are.
    for (auto& phase : m_phases) phase.clear();
    detail::DestroyServices();
    s_current = nullptr;
    if (m_saveDirLock >= 0) close(m_saveDirLock);
}

Application& Application::Current() {
    if (!s_current) throw std::logic_error("no application is running");
    return *s_current;
}

void Application::_LockSaveDir() {
    std::error_code error;
    std::filesystem::create_directories(m_config.saveDir, error);
    // The folder itself is locked, which works on a read-only disk too.
    m_saveDirLock = open(m_config.saveDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The lock lasts as long as the descriptor stays open, so it is kept until the destructor
    // closes it. `O_CLOEXEC` stops a program started by the game, such as the page opener, from
    // holding the lock after the game has ended.
    if (m_saveDirLock >= 0 && flock(m_saveDirLock, LOCK_EX | LOCK_NB) == 0) return;
    // Read before `close`, which may set errno anew.
    const int reason = errno;
    if (m_saveDirLock >= 0) close(m_saveDirLock);
    m_saveDirLock = -1;
    if (reason == EWOULDBLOCK) {
        throw FatalError(fmt::format("the save folder {} is in use by another game", m_config.saveDir.string()));
    }
    Log::Warning("the save folder {} cannot be locked ({}), so a second game on it would not be refused",
                 m_config.saveDir.string(), std::strerror(reason));
}

void Application::Frame(float realDelta, const std::function<void()>& draw) {
    if (m_failure) return;
    Log::DeliverFromOtherThreads();
    _UpdatePause();
    _AdvanceTime(realDelta);
    // Both clocks have been dealt with by now: real time moved on, and game time stood still
    // because a minimised application counts as paused. Saving goes on, so failed writes are still
    // retried.
    if (m_isMinimised) return _Save();

    SceneGraph& scene = Service<SceneGraph>();
    Input::BeginFrame();
    _RunPhase(FramePhase::Input);
    if (!m_isPaused) {
        _RunGame();
    } else if (m_overlay) {
        scene.RunOnlyUnder(*m_overlay);
    }
    if (m_failure) return;
    _RunPhase(FramePhase::Layout);
    if (draw) draw();
    if (!m_isPaused) Service<Scheduler>().RunEndOfFrame();
    scene.DestroyMarked();
    _Save();
}

void Application::_AdvanceTime(float realDelta) {
    TimeState& time = Service<TimeState>();
    time.realDelta = realDelta;
    time.realNow += realDelta;
    // With a scale of 1, a stall of 0.5 seconds moves game time by 0.1, while `realNow` takes the
    // full 0.5.
    time.delta = m_isPaused ? 0 : std::min(realDelta, kLongestFrame) * time.scale;
    time.now += time.delta;
    if (!m_isPaused) ++time.frameCount;
}

void Application::_RunGame() {
    SceneGraph& scene = Service<SceneGraph>();
    Scenes::AdvanceLoads();
    scene.RunFirstFrames();
    if (m_failure) return;
    _RunPhysicsSteps();
    scene.Run(FrameCallback::Frame);
    Service<Scheduler>().RunFrame();
    _RunPhase(FramePhase::Tweens);
    _RunPhase(FramePhase::Animation);
    scene.Run(FrameCallback::LateFrame);
    scene.RunFirstFrames();
    _RunPhase(FramePhase::Effects);
}

void Application::_RunPhysicsSteps() {
    TimeState& time = Service<TimeState>();
    // With a step of 0.02, `physicsNow` at 0 and `now` at 0.05, steps run to 0.02 and 0.04; the
    // next would reach 0.06, so the remaining 0.01 carries over to a later frame. The scale is
    // read again before each step, so a step that sets it to zero ends the loop.
    const auto isStepDue = [&] { return time.scale > 0 && time.physicsNow + time.physicsStep <= time.now; };
    if (isStepDue()) _RunPhase(FramePhase::BeforePhysics);
    while (isStepDue()) {
        time.physicsNow += time.physicsStep;
        time.isInPhysicsStep = true;
        Service<SceneGraph>().Run(FrameCallback::PhysicsStep);
        _RunPhase(FramePhase::Physics);
        Service<Scheduler>().RunPhysicsStep();
        time.isInPhysicsStep = false;
    }
    // Runs even when no step was due, unlike `BeforePhysics`.
    _RunPhase(FramePhase::AfterPhysics);
}

void Application::_RunPhase(FramePhase phase) {
    const auto& works = m_phases[static_cast<std::size_t>(phase)];
    // By index: a system made during the phase adds itself to it.
    for (std::size_t i = 0; i < works.size(); ++i) Guarded(works[i]);
}

void Application::AddToFrame(FramePhase phase, std::function<void()> work) {
    m_phases[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void Application::_Save() {
    if (m_failure) return;
    const double now = Service<TimeState>().realNow;
    const bool isRetryDue = now >= m_nextSaveRetry;
    // A writable store is committed on every call. Otherwise a commit is tried only when the retry
    // is due, at most once in `kSaveRetrySeconds`.
    if (Prefs::IsWritable() || isRetryDue) Prefs::Commit();
    if (isRetryDue) {
        Files::RetryFailedSaves();
        m_nextSaveRetry = now + kSaveRetrySeconds;
    }
}

void Application::SetFocus(bool hasFocus) {
    m_windowHasFocus = hasFocus;
}

void Application::SetMinimised(bool isMinimised) {
    m_isMinimised = isMinimised;
}

void Application::PauseBeneath(SceneObject& overlay) {
    m_overlay = overlay;
}

// Changes are announced between frames, so the press that closes an overlay never reaches the game.
void Application::_UpdatePause() {
    SceneGraph& scene = Service<SceneGraph>();
    const bool isPaused = m_isMinimised || m_overlay;
    // A pause counts as a loss of focus too. `m_hasFocus` and `m_isPaused` hold what the scene was
    // last told, so each change is announced once, focus before pause.
    const bool hasFocus = m_windowHasFocus && !isPaused;
    if (hasFocus != m_hasFocus) scene.TellFocus(m_hasFocus = hasFocus);
    if (isPaused != m_isPaused) scene.TellPause(m_isPaused = isPaused);
}

void Application::Fail(std::string message) {
    // The first failure is kept, since later ones may only follow from it. The frame under way
    // stops at its next check of `m_failure`.
    if (!m_failure) m_failure = std::move(message);
}

}  // namespace yard
