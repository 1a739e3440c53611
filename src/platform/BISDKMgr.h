// The game's one door to analytics.
#pragma once

#include "core/access/Singleton.h"
#include "core/events/Args.h"
#include "platform/analytics/BIEventType.h"

namespace yard {

class BISDKMgr : public Singleton<BISDKMgr> {
public:
    /// Introduces the game to the SDK and starts it.
    void Init();
    /// Sends the event on every channel; BICatalogue.cpp says what it reads from `param`, whose values are bools, ints
    /// and texts. Too few or the wrong ones are a logged error, and nothing is sent.
    void TraceEvent(BIEventType evtType, const Args& param = {});
    /// Whole tens of game seconds since `startTime`, in seconds.
    static int GetTime(float startTime);
};

}  // namespace yard
