// The state of the novice gift: a bundle that can be bought once, for a limited time after it was offered.
#pragma once

#include <cstdint>

namespace yard {

enum class NoviceGiftState { UnActive = 0, Active = 1, Purchased = 2 };

class ActivityCaster {
public:
    /// An offer that ran out while the game was closed ends here.
    void Init();
    void GetNoviceGiftState();
    /// The seconds left; negative once the time has run out.
    int GetNoviceGiftTime() const;
    /// Every change of state restarts the clock.
    void SaveNoviceGiftState(NoviceGiftState state);
    /// Whether a level-up may offer the gift.
    bool IsCheckTrigger() const;
    /// The seconds left of a running offer, or else 0. An offer whose time is up ends here.
    int CountDown();

    NoviceGiftState CurNGState = NoviceGiftState::UnActive;
    /// Local seconds.
    std::int64_t lastNoviceGiftTime = 0;
    /// As it was at start-up.
    int remainSeconds = 0;
};

}  // namespace yard
