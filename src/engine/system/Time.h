// The frame clock and the calendar clock. Nothing in the game reads the machine's time but these.
#pragma once

#include <cstdint>

namespace yard {

namespace Time {

/// Scaled seconds since the last frame; the step length inside a physics step.
float Delta();
/// Scaled seconds since start; the step's own time inside a physics step.
float Now();
/// Scaled seconds that physics has covered.
float PhysicsNow();
float RealDelta();
float RealNow();
int FrameCount();

float Scale();
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Time

/// Calendar time in ticks: 100 ns units since the first of January of the year 1.
namespace Clock {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

std::int64_t UtcTicks();
std::int64_t LocalTicks();
std::int64_t UnixMilliseconds();
/// Moves the calendar on without running frames, as if the game had been left alone.
void Skip(double seconds);

}  // namespace Clock

/// The state behind both clocks; only the application advances it.
struct TimeState {
    double now = 0;
    double physicsNow = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    int frameCount = 0;
    int targetFrameRate = 60;
    bool isInPhysicsStep = false;
    /// A virtual calendar starts at `calendarOffset` and follows `realNow`; a real one adds it to the machine's.
    bool isCalendarVirtual = false;
    std::int64_t calendarOffset = 0;
};

}  // namespace yard
