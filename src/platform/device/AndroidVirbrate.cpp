/*
 * Passes vibration requests from the game to a worker thread through a single atomic slot. `Init`
 * fetches the vibrator and starts the worker, which polls the slot, asks `VibrationGaps` whether
 * the pattern may begin now, plays it and empties the slot.
 */
#include "platform/device/AndroidVirbrate.h"

#include <numeric>

#include "core/io/CLog.h"
#include "platform/device/AndroidJavaObjectManager.h"

namespace yard {
namespace {

using std::chrono::milliseconds;
using enum TODO_VIBRATE_TYPE;

constexpr milliseconds kIdlePoll{10};
constexpr milliseconds kRestAfterVibration{1};
constexpr int kPlayOnce = -1;

std::vector<std::int64_t> Pattern(TODO_VIBRATE_TYPE type) {
    const auto copy = [](const auto& pattern) { return std::vector<std::int64_t>(pattern.begin(), pattern.end()); };
    switch (type) {
        case t_short: return copy(AndroidVirbrate::short_patten);
        case t_mid: return copy(AndroidVirbrate::mid_patten);
        case t_long: return copy(AndroidVirbrate::long_patten);
        default: return {};
    }
}

milliseconds TotalDuration(TODO_VIBRATE_TYPE type) {
    const auto pattern = Pattern(type);
    // The short pattern gives 0 + 10 + 2 + 10 = 22 ms; `none` has no pattern and gives 0.
    return milliseconds(std::reduce(pattern.begin(), pattern.end()));
}

void Vibrate(NativeObject& vibrator, TODO_VIBRATE_TYPE type) {
    try {
        vibrator.Call(AndroidVirbrate::vibrate, Pattern(type), kPlayOnce);
    } catch (const std::exception& failure) {
        CLog::LogError(failure.what());
    }
}

}  // namespace

bool VibrationGaps::TryBegin(TODO_VIBRATE_TYPE type, TimePoint now) {
    if (_IsPlaying(type, now)) return false;
    // With a long one begun at 0 ms, a short one at 40 ms is refused, but a middle one may cut in.
    if (type == t_short && (_IsPlaying(t_mid, now) || _IsPlaying(t_long, now))) return false;
    m_lastBegin[type] = now;
    return true;
}

bool VibrationGaps::_IsPlaying(TODO_VIBRATE_TYPE type, TimePoint now) const {
    const auto begun = m_lastBegin.find(type);
    return begun != m_lastBegin.end() && now - begun->second <= TotalDuration(type);
}

void AndroidVirbrate::Init() {
    const NativeRef& activity = AndroidJavaObjectManager::instance().CurrentActitivy();
    // A second call must not replace a running worker.
    if (!activity || IsWorking()) return;
    std::optional<NativeRef> vibrator;
    try {
        vibrator = activity->Call<std::optional<NativeRef>>("getSystemService", "vibrator");
    } catch (const std::exception& failure) {
        CLog::LogError(failure.what());  // the game goes on without shaking
    }
    if (!vibrator || !*vibrator) return;
    // The lambda holds its own copy of the vibrator, which keeps the reference given to `_Work`
    // valid while the thread runs.
    m_workThread = std::jthread([this, vibrator](const std::stop_token& exit) { _Work(exit, **vibrator); });
}

void AndroidVirbrate::_Work(const std::stop_token& exit, NativeObject& vibrator) {
    VibrationGaps gaps;
    while (!exit.stop_requested()) {
        const TODO_VIBRATE_TYPE type = m_todoVibrate;
        if (type != none) {
            if (gaps.TryBegin(type, std::chrono::steady_clock::now())) Vibrate(vibrator, type);
            // Emptied even when the request was refused: it is dropped, not played later.
            m_todoVibrate = none;
        }
        // An idle worker notices a request, or a stop, only after its sleep of 10 ms.
        std::this_thread::sleep_for(type == none ? kIdlePoll : kRestAfterVibration);
    }
}

}  // namespace yard
