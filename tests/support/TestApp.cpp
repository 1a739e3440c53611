/*
 * Drives an application in fixed time steps, collects what it logs and restarts it on the same
 * save folder. The first start and each restart share one routine, which builds the application
 * from the stored config, so that config carries the folder and the calendar from run to run. A
 * restart after a kill is a normal one, followed by putting back the preferences and files as they
 * were noted beforehand.
 */
#include "support/TestApp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/render/Display.h"
#include "engine/system/Files.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"

namespace yard {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "mergeyard-XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern must be a writable string and
    // holds the path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

AppConfig TestApp::DefaultConfig() {
    // Months count from 0 and years from 1900; -1 lets mktime work out daylight saving. The hour
    // is local time.
    std::tm morning{.tm_hour = 9, .tm_mday = 15, .tm_mon = 0, .tm_year = 2027 - 1900, .tm_isdst = -1};
    return {.seed = 1, .virtualUnixSeconds = std::mktime(&morning), .isSoundOn = false, .pageOpener = "true"};
}

TestApp::TestApp(AppConfig config) : m_config(std::move(config)) {
    if (m_config.saveDir.empty()) m_config.saveDir = m_tempDir.Path();
    _Start();
}

TestApp::~TestApp() = default;

void TestApp::_Start() {
    // On a restart the old application is already gone here, so what its quit logged does not
    // count for the new run.
    m_entries.clear();
    m_application = std::make_unique<Application>(m_config);
    Log::Listen(m_listener, [this](const LogEntry& entry) { m_entries.push_back(entry); });
}

void TestApp::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        m_application->Frame(1.0f / kFramesPerSecond);
        if (afterFrame) afterFrame();
    }
}

void TestApp::Wait(float seconds) {
    // 0.25 seconds make 15 frames, and less than half a frame makes none.
    Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void TestApp::Restart(double secondsAway) {
    Clock::Skip(secondsAway);
    // Rounded up to a whole second, so that the calendar never steps back: 5001 milliseconds
    // become 6 seconds, 5000 stay 5.
    m_config.virtualUnixSeconds = (Clock::UnixMilliseconds() + 999) / 1000;
    // The old application must end first: the assignment in _Start would build the new one before
    // destroying it, with both on one save.
    m_application.reset();
    _Start();
}

namespace {

/// The save folder's files beside the preference store, by name, as they are now.
std::map<std::filesystem::path, std::string> FilesBesidePrefs(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The prefix also leaves out side files named after the store, whose content is restored
        // key by key instead.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with("save.db")) {
            files[entry.path()] = Files::Read(entry.path()).value_or("");
        }
    }
    return files;
}

}  // namespace

void TestApp::RestartAfterKill() {
    // Both snapshots must be taken before the restart, since quitting may write to either.
    const Prefs::Values onDisk = Prefs::All();
    const auto filesOnDisk = FilesBesidePrefs(m_config.saveDir);
    Restart();
    for (const auto& [file, content] : FilesBesidePrefs(m_config.saveDir)) {
        // Files that the quit created go; those it changed or deleted are written back below.
        if (!filesOnDisk.contains(file)) std::filesystem::remove(file);
    }
    for (const auto& [file, content] : filesOnDisk) Files::Write(file, content);
    // A copy, so that deleting keys does not disturb the loop over them.
    const Prefs::Values afterQuit = Prefs::All();
    for (const auto& [key, value] : afterQuit) {
        if (!onDisk.contains(key)) Prefs::DeleteKey(key);
    }
    for (const auto& [key, value] : onDisk) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) Prefs::SetInt(key, static_cast<int>(*number));
        if (const auto* real = std::get_if<double>(&value)) Prefs::SetFloat(key, static_cast<float>(*real));
        if (const auto* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
    }
}

int TestApp::Logged(LogLevel level, std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(m_entries, [&](const LogEntry& entry) {
        return entry.level == level && entry.message.find(text) != std::string::npos;
    }));
}

namespace {

std::string Joined(const std::vector<LogEntry>& entries, LogLevel least) {
    std::string lines;
    for (const LogEntry& entry : entries) {
        // Relies on the levels being ordered from mild to severe.
        if (entry.level >= least) lines += entry.message + '\n';
    }
    return lines;
}

}  // namespace

std::string TestApp::Errors() const {
    return Joined(m_entries, LogLevel::Error);
}

std::string TestApp::Warnings() const {
    return Joined(m_entries, LogLevel::Warning);
}

void TestApp::KeepPicture(std::string_view name) {
    // Does nothing when the variable is unset or empty.
    if (const char* folder = std::getenv("MERGEYARD_SHOTS"); folder && *folder) {
        SaveScreenshot(std::filesystem::path(folder) / fmt::format("{}.png", name));
    }
}

}  // namespace yard
