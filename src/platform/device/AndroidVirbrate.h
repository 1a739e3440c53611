// Plays vibration patterns on a worker thread, so that the game never waits for the vibrator.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/system/Native.h"

namespace yard {

enum class TODO_VIBRATE_TYPE { none, t_short, t_mid, t_long };

/// Keeps a vibration from cutting into one of its own kind, and a short one from cutting into any.
class VibrationGaps {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// Whether a vibration may begin at `now`; if so, it counts as begun.
    bool TryBegin(TODO_VIBRATE_TYPE type, TimePoint now);

private:
    bool _IsPlaying(TODO_VIBRATE_TYPE type, TimePoint now) const;

    std::map<TODO_VIBRATE_TYPE, TimePoint> m_lastBegin;
};

class AndroidVirbrate {
public:
    // Milliseconds of waiting and of vibrating, in turn, as the device's vibrator takes them.
    static constexpr std::array<std::int64_t, 4> short_patten{0, 10, 2, 10};
    static constexpr std::array<std::int64_t, 2> mid_patten{0, 50};
    static constexpr std::array<std::int64_t, 2> long_patten{0, 70};
    /// Seconds that the short, the mid and the long pattern last.
    static constexpr std::array<float, 3> totalDuration{
        static_cast<float>(short_patten[0] + short_patten[1] + short_patten[2] + short_patten[3]) / 1000,
        static_cast<float>(mid_patten[0] + mid_patten[1]) / 1000,
        static_cast<float>(long_patten[0] + long_patten[1]) / 1000,
    };
    /// The vibrator's method.
    static constexpr char vibrate[] = "vibrate";

    /// Starts the worker, unless the device has no vibrator.
    void Init();
    /// Stops the worker and waits for it.
    void Dispose() { m_workThread = {}; }
    bool IsWorking() const { return m_workThread.joinable(); }

    // Each replaces a request that the worker has not taken yet.
    void ShortVirbrate() { m_todoVibrate = TODO_VIBRATE_TYPE::t_short; }
    void MidVirbrate() { m_todoVibrate = TODO_VIBRATE_TYPE::t_mid; }
    void LongVirbrate() { m_todoVibrate = TODO_VIBRATE_TYPE::t_long; }

private:
    void _Work(const std::stop_token& exit, NativeObject& vibrator);

    std::atomic<TODO_VIBRATE_TYPE> m_todoVibrate = TODO_VIBRATE_TYPE::none;
    /// Last, so that it is joined before what it reads is destroyed.
    std::jthread m_workThread;
};

}  // namespace yard
