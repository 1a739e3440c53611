// The real engine without a display, on a virtual clock of 60 frames a second.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/Application.h"
#include "engine/system/Log.h"

namespace yard {

/// A fresh folder that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class TestApp {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Seed 1, a fixed morning and no sound; an empty save folder means a temporary one.
    static AppConfig DefaultConfig();
    explicit TestApp(AppConfig config = DefaultConfig());
    virtual ~TestApp();

    Application& App() { return *m_application; }
    const std::filesystem::path& SaveDir() const { return m_config.saveDir; }

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Quits and starts again on the same save, with the calendar where it was plus `secondsAway`.
    virtual void Restart(double secondsAway = 0);
    /// Starts again on the save as the last frame left it, as after a kill: whatever the quit writes, to the preference
    /// store or to any other file of the save folder, is undone.
    void RestartAfterKill();

    /// Entries of this run, oldest first.
    const std::vector<LogEntry>& Entries() const { return m_entries; }
    /// How many entries of that level contain `text`.
    int Logged(LogLevel level, std::string_view text = {}) const;
    /// The error and exception messages of this run, one a line: compare with "" to see them in a failure.
    std::string Errors() const;
    /// The warnings and worse of this run, one a line.
    std::string Warnings() const;
    /// Saves the screen as NAME.png in the folder that MERGEYARD_SHOTS names, so that it can be looked at.
    static void KeepPicture(std::string_view name);

    /// Called after every frame, once its changes are saved.
    std::function<void()> afterFrame;

private:
    void _Start();

    TempDir m_tempDir;
    AppConfig m_config;
    Owner m_listener;
    std::vector<LogEntry> m_entries;
    std::unique_ptr<Application> m_application;
};

}  // namespace yard
