// One-shot timers in scaled time that outlast scenes, advanced in the late frame.
#pragma once

#include <cstdint>
#include <functional>

#include "core/timing/IdList.h"
#include "engine/scene/Component.h"

namespace yard {

class SimpleTimer : public Component {
public:
    static SimpleTimer& Instance();

    /// Answers the timer's id. The listener is not called once `owner` is gone.
    std::int64_t StartTiming(const Tracked& owner, float delayTime, std::function<void()> listener);
    void StopTiming(std::int64_t id) { m_timers.Remove(id); }

private:
    struct TimePlayer {
        Lifetime owner;
        std::function<void()> onPlay;
        float delayTime = 0;
        float time = 0;
    };

    void OnLateFrame() override;

    IdList<std::int64_t, TimePlayer> m_timers;
};

}  // namespace yard
