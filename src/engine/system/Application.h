// One run of the program: owns every service and scene object, and turns the frame.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/system/Math.h"

namespace yard {

class SceneObject;

struct AppConfig {
    std::filesystem::path saveDir;
    IVec2 screenSize{720, 1280};
    /// Absent: a different game every time.
    std::optional<std::uint64_t> seed;
    /// Starts a calendar that only frames move on. Absent: the machine's own.
    std::optional<std::int64_t> virtualUnixSeconds;
    bool isVerbose = false;
    bool isSoundOn = true;
    /// The program that is handed a page to show.
    std::string pageOpener = "xdg-open";
};

/// Where the engine's own systems take their turn in a frame. Drawing is handed to `Application::Frame`.
enum class FramePhase { Input, BeforePhysics, Physics, AfterPhysics, Tweens, Animation, Effects, Layout, Count };

class Application {
public:
    /// Throws `FatalError` when the assets are missing or the save folder is in use.
    explicit Application(AppConfig config);
    /// Quits normally: tells every component, destroys the scene and commits the save.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    const AppConfig& Config() const { return m_config; }

    void Frame(float realDelta, const std::function<void()>& draw = {});
    /// For services, which live as long as the application. Only `Input` and `Layout` run while it is paused.
    void AddToFrame(FramePhase phase, std::function<void()> work);

    void SetFocus(bool hasFocus);
    /// A minimised application is paused; its frames do nothing but let real time pass.
    void SetMinimised(bool isMinimised);
    /// Pauses the application until `overlay` is destroyed; only components under it keep their frame callbacks.
    void PauseBeneath(SceneObject& overlay);
    bool IsPaused() const { return m_isPaused; }
    bool IsQuitting() const { return m_isQuitting; }

    /// Stops the application for good; nothing more is saved.
    void Fail(std::string message);
    const std::optional<std::string>& Failure() const { return m_failure; }

private:
    void _LockSaveDir();
    void _AdvanceTime(float realDelta);
    void _UpdatePause();
    void _RunGame();
    void _RunPhysicsSteps();
    void _RunPhase(FramePhase phase);
    void _Save();

    AppConfig m_config;
    std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(FramePhase::Count)> m_phases;
    Ref<SceneObject> m_overlay;
    std::optional<std::string> m_failure;
    int m_saveDirLock = -1;
    double m_nextSaveRetry = 0;
    bool m_windowHasFocus = true;
    bool m_isMinimised = false;
    bool m_hasFocus = true;
    bool m_isPaused = false;
    bool m_isQuitting = false;
};

}  // namespace yard
