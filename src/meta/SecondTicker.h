// Paces the countdowns of the shops and offers. It counts real time, since the skin shop stops the game's.
#pragma once

#include <optional>

#include "engine/system/Time.h"

namespace yard {

class SecondTicker {
public:
    /// True the first time, and from then on once a second.
    bool IsDue() {
        if (interTime && Time::RealNow() - *interTime < 1) return false;
        interTime = Time::RealNow();
        return true;
    }

private:
    std::optional<float> interTime;
};

}  // namespace yard
