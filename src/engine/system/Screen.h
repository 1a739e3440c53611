// The screen as the game sees it, whatever the size of the window. Points start at the bottom left.
#pragma once

#include "engine/system/Math.h"
#include "engine/system/Service.h"

namespace yard {

struct ScreenState {
    IVec2 size{720, 1280};
    float pixelsPerPoint = 1;
    int qualityLevel = 2;
    bool neverSleeps = false;
};

namespace Screen {

inline IVec2 Size() {
    return Service<ScreenState>().size;
}

inline int Width() {
    return Size().x;
}

inline int Height() {
    return Size().y;
}

inline Rect Area() {
    return {Vec2(0), Size()};
}

/// How many pixels are really drawn across one screen point.
inline float PixelsPerPoint() {
    return Service<ScreenState>().pixelsPerPoint;
}

inline void SetResolution(IVec2 size) {
    Service<ScreenState>().size = size;
}

inline void SetNeverSleep(bool neverSleeps) {
    Service<ScreenState>().neverSleeps = neverSleeps;
}

inline int QualityLevel() {
    return Service<ScreenState>().qualityLevel;
}

inline void SetQualityLevel(int level) {
    Service<ScreenState>().qualityLevel = level;
}

}  // namespace Screen
}  // namespace yard
