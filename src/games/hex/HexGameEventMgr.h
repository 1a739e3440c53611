// The hexagon game's own event bus, and the answers that its guides owe.
#pragma once

#include <functional>
#include <map>
#include <utility>

#include "core/access/Singleton.h"
#include "core/events/MessageBus.h"

namespace yard {

// `HexGameOver` carries whether to go home, `GameLevelUp` whether the stage win starts or ends, the two guides a world
// position and `HexComboShow` the round's number of merges; the rest nothing.
BOOST_DEFINE_ENUM_CLASS(HexGameEventType, UpdateHexUI, HexLevelUp, HexGameOver, HexClear, UseHammer, GameLevelUp,
                        HexGuide_Plane, HexGuide_Spawn, HexComboShow, RunStopped)

class HexGameEventMgr : public Singleton<HexGameEventMgr>, public MessageBus<HexGameEventType> {
public:
    using MsgCallback = std::function<void(bool)>;

    /// Replaces an unanswered handler of the same guide. Two guides can be open at once, so each has its own.
    void SetMsgCallback(HexGameEventType guide, MsgCallback msg) { m_callbacks[guide] = std::move(msg); }

    /// Calls the guide's pending handler, once.
    void TriggerEventCallback(HexGameEventType guide, bool result) {
        if (const MsgCallback callback = std::exchange(m_callbacks[guide], {})) callback(result);
    }

    void ForgetCallbacks() { m_callbacks.clear(); }

private:
    std::map<HexGameEventType, MsgCallback> m_callbacks;
};

}  // namespace yard
