// Process-wide state that belongs to the running application and is torn down with it.
#pragma once

#include <memory>

namespace yard {
namespace detail {

template <class T>
inline T* serviceSlot = nullptr;

void AdoptService(std::shared_ptr<void> service, void (*clearSlot)());
/// Destroys every service, the youngest first.
void DestroyServices();

}  // namespace detail

/// The application's one `T`, made on first use. Use it in place of every mutable static.
template <class T>
T& Service() {
    if (!detail::serviceSlot<T>) {
        auto made = std::make_shared<T>();
        detail::serviceSlot<T> = made.get();
        detail::AdoptService(std::move(made), [] { detail::serviceSlot<T> = nullptr; });
    }
    return *detail::serviceSlot<T>;
}

/// The service if something has made it already; what destructors should ask for.
template <class T>
T* ExistingService() {
    return detail::serviceSlot<T>;
}

}  // namespace yard
