// events.jsonl in the save folder: where analytics, telemetry and crash records end, one JSON object a line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace yard {

/// A service. A frame's lines are written together at its end.
class EventLog {
public:
    static constexpr char kFileName[] = "events.jsonl";
    /// A full file becomes this one, replacing the one before.
    static constexpr char kOldFileName[] = "events.old.jsonl";
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    EventLog();
    ~EventLog() { Flush(); }

    /// The line has "time" (Unix milliseconds), "source" and "name", then the members of `details`.
    void Append(std::string_view source, std::string_view name, const nlohmann::ordered_json& details);
    /// Lines that the disk refuses are dropped, with one warning.
    void Flush();

private:
    void _MakeRoom() const;

    std::filesystem::path m_file;
    std::string m_pending;
    bool m_isFailing = false;
};

}  // namespace yard
