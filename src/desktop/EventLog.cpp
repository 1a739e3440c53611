/*
 * Gathers events in memory as lines of JSON and appends them to the file in one write per flush.
 * The constructor hooks `Flush` into each frame's layout phase. Before writing, `_MakeRoom` moves
 * a file aside if the new lines would take it past the limit.
 */
#include "desktop/EventLog.h"

#include <fstream>

#include "core/io/Json.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace yard {

EventLog::EventLog() : m_file(Files::SaveDir() / kFileName) {
    Application::Current().AddToFrame(FramePhase::Layout, [this] { Flush(); });
}

void EventLog::Append(std::string_view source, std::string_view name, const Json& details) {
    Json event = {{"time", Clock::UnixMilliseconds()}, {"source", source}, {"name", name}};
    // On equal keys `details` wins: a "name" in it replaces the one given.
    event.update(details);
    const std::string line = JsonText(event) + '\n';
    if (line.size() > kMaxFileBytes) return;
    // Keeps the pending text within the limit, so it fits into an empty file.
    if (m_pending.size() + line.size() > kMaxFileBytes) Flush();
    m_pending += line;
}

void EventLog::Flush() {
    if (m_pending.empty()) return;
    _MakeRoom();
    std::ofstream file(m_file, std::ios::binary | std::ios::app);
    const bool isFailing = !(file << m_pending << std::flush);
    m_pending.clear();
    if (isFailing && !m_isFailing) Log::Warning("cannot write {}; events are dropped meanwhile", m_file.string());
    m_isFailing = isFailing;
}

void EventLog::_MakeRoom() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    if (error || size + m_pending.size() <= kMaxFileBytes) return;
    std::filesystem::rename(m_file, m_file.parent_path() / kOldFileName, error);
}

}  // namespace yard
