/*
 * Answers every question about time from one shared TimeState. The frame clock picks physics or
 * frame values by isInPhysicsStep, so the same call suits both kinds of update. The calendar
 * clocks all build on UtcTicks, so Skip moves them together and leaves the frame clock alone.
 */
#include "engine/system/Time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/system/Service.h"

namespace yard {
namespace {

TimeState& State() {
    return Service<TimeState>();
}

// Cuts off any part of a tick: 1.5 seconds give 15'000'000.
std::int64_t TicksOf(double seconds) {
    return static_cast<std::int64_t>(seconds * Clock::kTicksPerSecond);
}

}  // namespace

float Time::Delta() {
    return State().isInPhysicsStep ? State().physicsStep : State().delta;
}

float Time::Now() {
    return static_cast<float>(State().isInPhysicsStep ? State().physicsNow : State().now);
}

float Time::PhysicsNow() {
    return static_cast<float>(State().physicsNow);
}

float Time::RealDelta() {
    return State().realDelta;
}

float Time::RealNow() {
    return static_cast<float>(State().realNow);
}

int Time::FrameCount() {
    return State().frameCount;
}

float Time::Scale() {
    return State().scale;
}

void Time::SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

float Time::PhysicsStep() {
    return State().physicsStep;
}

void Time::SetPhysicsStep(float seconds) {
    // The floor keeps the step above zero, whatever is passed.
    State().physicsStep = std::max(seconds, 0.001f);
}

int Time::TargetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = std::max(framesPerSecond, 1);
}

std::int64_t Clock::UtcTicks() {
    const TimeState& state = State();
    if (state.isCalendarVirtual) return state.calendarOffset + TicksOf(state.realNow);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970, so the base moves it to the year 1.
    return kUnixEpochTicks + sinceEpoch.count() + state.calendarOffset;
}

std::int64_t Clock::LocalTicks() {
    const std::int64_t utc = UtcTicks();
    // Whole seconds serve only to look up the zone; the fraction survives in utc.
    const std::time_t seconds = (utc - kUnixEpochTicks) / kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, daylight saving included: two hours add 72'000'000'000
    // ticks.
    return utc + local.tm_gmtoff * kTicksPerSecond;
}

std::int64_t Clock::UnixMilliseconds() {
    return (UtcTicks() - kUnixEpochTicks) / kTicksPerMillisecond;
}

void Clock::Skip(double seconds) {
    State().calendarOffset += TicksOf(seconds);
}

}  // namespace yard
