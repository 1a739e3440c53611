/*
 * Keeps the wheel's tickets, multiplier and dates in memory and mirrors them in the preferences.
 * Construction loads them, and the methods that change a value save all five together. The two
 * setters also dispatch an event after saving, while `RaffleTicket` may grant and save without
 * one.
 */
#include "meta/wheel/WheelFortuneData.h"

#include "core/events/GlobalEventDispatcher.h"
#include "core/io/StoredText.h"
#include "engine/system/Prefs.h"
#include "engine/system/Time.h"

namespace yard {
namespace {

constexpr std::string_view kGiveDateKey = "give_raffleTicket_date";
constexpr std::string_view kOpenDateKey = "wheelFortune_open_date";
constexpr std::string_view kMultiplierKey = "multipleTimesTicket";
constexpr std::string_view kInitKey = "initRaffleTicket";
constexpr std::string_view kTicketsKey = "raffleTicket";

}  // namespace

void WheelFortuneData::LoadData() {
    give_raffleTicket_date = ReadStoredTime(kGiveDateKey);
    wheelFortune_open_date = ReadStoredTime(kOpenDateKey);
    multipleTimesTicket = ReadStoredCount(kMultiplierKey);
    // Stored tickets mean the first ones were given: an unreadable flag must not reset them.
    initRaffleTicket = Prefs::GetInt(kInitKey, Prefs::HasKey(kTicketsKey) ? 1 : 0);
    raffleTicket = ReadStoredCount(kTicketsKey);
}

void WheelFortuneData::SaveData() const {
    // Ticks are 64-bit numbers, so the dates are stored as text and the counts as plain integers.
    Prefs::SetString(kGiveDateKey, std::to_string(give_raffleTicket_date));
    Prefs::SetString(kOpenDateKey, std::to_string(wheelFortune_open_date));
    Prefs::SetInt(kMultiplierKey, multipleTimesTicket);
    Prefs::SetInt(kInitKey, initRaffleTicket);
    Prefs::SetInt(kTicketsKey, raffleTicket);
}

int WheelFortuneData::RaffleTicket() {
    const std::int64_t now = Clock::LocalTicks();
    // The first read ever sets the count to 5, whatever was loaded, and the flag keeps this from
    // happening twice.
    if (initRaffleTicket == 0) {
        initRaffleTicket = 1;
        raffleTicket = raffleTicket_default;
    } else if (raffleTicket <= 0) {
        // Dividing by the ticks of a day compares whole days, not 24 hours: after a date late on
        // day 100, a read early on day 101 gives a ticket. A clock set back to an earlier day
        // gives none.
        if (now / Clock::kTicksPerDay <= give_raffleTicket_date / Clock::kTicksPerDay) return raffleTicket;
        raffleTicket = 1;
    }
    // Also reached while tickets remain, so the date moves with such reads and not only with
    // grants. Whoever reads a last ticket and spends it today gets the next one tomorrow at the
    // earliest.
    give_raffleTicket_date = now;
    SaveData();
    return raffleTicket;
}

void WheelFortuneData::setRaffleTicket(int tickets) {
    raffleTicket = tickets;
    SaveData();
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_RaffleTicketChanged);
}

void WheelFortuneData::setMultipleTimesTicket(int times) {
    multipleTimesTicket = times;
    SaveData();
    GlobalEventDispatcher::instance().dispatchEvent(GlobalEvents::e_MultipleTimesTicketChanged);
}

void WheelFortuneData::RecordWheelFortuneOpenDate() {
    wheelFortune_open_date = Clock::LocalTicks();
    SaveData();
}

}  // namespace yard
