// A bus whose events are the members of a described enumeration and carry an `Args`.
#pragma once

#include <map>

#include "core/events/Args.h"
#include "core/events/HandlerList.h"
#include "core/helpers/EnumName.h"
#include "engine/system/Log.h"

namespace yard {

using SendMsgCallback = Handler<const Args&>;

// Delivers an event and its `Args` to the callbacks attached under the same enumerator. Attaching
// creates that event's list on first use; detaching takes out one match and keeps the list even
// when nothing is left in it, so the warning marks an event that never had a callback. Firing just
// looks the list up, so an unknown event does nothing.
template <class EventType>
class MessageBus {
public:
    void AttachEvent(EventType eventType, const SendMsgCallback& callback) { m_dicMsgDatas[eventType].Add(callback); }

    void DetachEvent(EventType eventType, const SendMsgCallback& callback) {
        if (const auto found = m_dicMsgDatas.find(eventType); found != m_dicMsgDatas.end()) {
            found->second.RemoveFirst(callback);
        } else {
            Log::Warning("event list is empty, fail to detach event {}", EnumName(eventType));
        }
    }

    void FireEvent(EventType eventType, const Args& param = {}) const {
        if (const auto found = m_dicMsgDatas.find(eventType); found != m_dicMsgDatas.end()) found->second(param);
    }

private:
    std::map<EventType, HandlerList<const Args&>> m_dicMsgDatas;
};

}  // namespace yard
