// The wheel's stored state: the tickets, and the multiplier that waits for the next prize.
#pragma once

#include <cstdint>

#include "engine/system/Service.h"

namespace yard {

struct WheelfortuneConfig;

class WheelFortuneData {
public:
    static WheelFortuneData& Instance() { return Service<WheelFortuneData>(); }
    WheelFortuneData() { LoadData(); }

    /// Reading hands out the first tickets ever, and one on a new day when none are left.
    int RaffleTicket();
    void setRaffleTicket(int tickets);
    /// 0 for none.
    int MultipleTimesTicket() const { return multipleTimesTicket; }
    void setMultipleTimesTicket(int times);
    void RecordWheelFortuneOpenDate();

    void LoadData();
    void SaveData() const;

    /// The slot that the last draw won.
    const WheelfortuneConfig* WheelfortuneConfigSelect = nullptr;

private:
    static constexpr int raffleTicket_default = 5;

    // Local ticks.
    std::int64_t give_raffleTicket_date = 0;
    std::int64_t wheelFortune_open_date = 0;

    int multipleTimesTicket = 0;
    int initRaffleTicket = 0;
    int raffleTicket = 0;
};

}  // namespace yard
