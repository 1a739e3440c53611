// A list of handlers, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace yard {

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Connect(const Tracked& owner, Handler handler) {
        std::erase_if(m_connections, [](const auto& connection) { return !connection->owner.IsAlive(); });
        // Braced: clang before 16 cannot make an aggregate from parentheses, and the static checks run on clang.
        m_connections.push_back(std::make_shared<Connection>(Connection{owner.Life(), std::move(handler)}));
    }

    template <class T, class Base>
    void Connect(T& owner, void (Base::*method)(Args...)) {
        Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Disconnect(const Tracked& owner) {
        for (const auto& connection : m_connections) {
            if (connection->owner == owner.Life()) connection->owner = {};
        }
    }

    void DisconnectAll() {
        for (const auto& connection : m_connections) connection->owner = {};
    }

    /// Calls the handlers in the order they were connected; one connected meanwhile waits for the next raise.
    void Raise(Args... args) const {
        if (m_connections.empty()) return;
        // A copy, because a handler may change the list or destroy the signal.
        for (const auto& connection : Connections(m_connections)) {
            if (connection->owner.IsAlive()) connection->handler(args...);
        }
    }

private:
    struct Connection {
        Lifetime owner;
        Handler handler;
    };
    using Connections = std::vector<std::shared_ptr<Connection>>;

    Connections m_connections;
};

}  // namespace yard
