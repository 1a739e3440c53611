// Numbered events with typed handlers, one of which may run only once. Misuse throws an `Error`.
#pragma once

#include <any>
#include <utility>
#include <vector>

#include "core/events/HandlerList.h"
#include "engine/system/Error.h"
#include "engine/system/Service.h"

namespace yard {

/// Every instance works on the same table. All handlers of one event take the same parameters.
class EventSystem {
public:
    void init(int MaxEvent) { _Events().assign(MaxEvent, {}); }

    template <class... T>
    void AddEventListener(int eventType, const Handler<T...>& handler) {
        CheckCorrectType(eventType, handler);
        Event& event = _Events().at(eventType);
        if (!event.actions.has_value()) event.actions = HandlerList<T...>();
        _ListOf<T...>(event)->Add(handler);
    }

    template <class... T>
    void AddEventListenerOnes(int eventType, const Handler<T...>& handler) {
        if (_Events().at(eventType).once.has_value()) throw Error("Aready exist the event handle");
        AddEventListener(eventType, handler);
        _Events()[eventType].once = handler;
    }

    template <class... T>
    void RemoveEventListener(int eventType, const Handler<T...>& handler) {
        CheckCorrectType(eventType, handler);
        _Remove(_Events()[eventType], handler);
    }

    void ClearEventListener(int eventType) { _Events().at(eventType).actions.reset(); }
    void ClearAllEventListener() { init(static_cast<int>(_Events().size())); }

    template <class... T>
    void TriggerEvent(int eventType, T... arguments) {
        Event& event = _Events().at(eventType);
        if (!_ListOf<T...>(event)) return;
        const HandlerList<T...> handlers = *_ListOf<T...>(event);
        // Taken off first, so that it does not run again in a nested trigger.
        const std::any once = std::exchange(event.once, {});
        if (const auto* handler = std::any_cast<Handler<T...>>(&once)) _Remove(event, *handler);
        handlers(arguments...);
    }

    template <class... T>
    static bool CheckCorrectType(int eventType, const Handler<T...>& handler) {
        if (!handler) throw Error("Must add useful event handle");
        _ListOf<T...>(_Events().at(eventType));
        return true;
    }

private:
    struct Event {
        /// A `HandlerList`, while it has handlers.
        std::any actions;
        std::any once;
    };

    static std::vector<Event>& _Events() { return Service<std::vector<Event>>(); }

    /// Null for an event without handlers.
    template <class... T>
    static HandlerList<T...>* _ListOf(Event& event) {
        auto* list = std::any_cast<HandlerList<T...>>(&event.actions);
        if (!list && event.actions.has_value()) throw Error("Event handle Type not correct");
        return list;
    }

    template <class... T>
    static void _Remove(Event& event, const Handler<T...>& handler) {
        auto* list = _ListOf<T...>(event);
        if (!list) return;
        list->RemoveLast(handler);
        if (list->IsEmpty()) event.actions.reset();
    }
};

}  // namespace yard
