// The effect that streams behind a flying character.
#pragma once

#include <utility>

#include "building/entity/C3DCharacter.h"

namespace yard {

class FlightTrail {
public:
    explicit FlightTrail(std::string_view path) : m_path(path) {}

    /// Stays false after `Play` on a character whose model has not arrived.
    bool IsOn() const { return flyGfxID > 0; }
    void Stop(C3DCharacter& flier) { flier.StopGfx(std::exchange(flyGfxID, 0)); }

    void Play(C3DCharacter& flier) {
        Stop(flier);
        flyGfxID = flier.PlayFollowingGfx(m_path);
    }

private:
    std::string_view m_path;
    int flyGfxID = 0;
};

}  // namespace yard
