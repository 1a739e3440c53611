// Handles that know when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace yard {

/// Names one life of one `Tracked` object; a default one names nothing.
class Lifetime {
public:
    constexpr Lifetime() = default;
    bool IsAlive() const;
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    constexpr Lifetime(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Base of whatever a `Ref` may point at, or a handler, delayed call or tween may end with. Main thread only.
class Tracked {
public:
    Tracked();
    /// A copy is another object with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    Lifetime Life() const { return m_life; }

protected:
    ~Tracked() { _EndLife(); }
    void _EndLife();
    /// Kills every handle given out so far; for pooled objects that start over.
    void _RenewLife();

private:
    Lifetime m_life;
};

/// A `Tracked` with nothing else to it: an owner for handlers that should end with a scope or a member.
class Owner : public Tracked {
public:
    void EndAll() { _RenewLife(); }
};

namespace detail {
[[noreturn]] void ThrowDeadRef(bool wasEverSet, const std::type_info& pointerType);
/// Tells the object being assembled that `*pointer` must be set before it wakes.
void ExpectWired(const void* pointer, const std::type_info& pointerType);
}  // namespace detail

/// Tests false once its target is destroyed; using it then throws an `Error`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : m_target(target), m_life(target ? target->Life() : Lifetime()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_target(other.Get()), m_life(other.Life()) {}

    /// Null once the target is gone.
    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    Lifetime Life() const { return m_life; }
    explicit operator bool() const { return m_life.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!m_life.IsAlive()) detail::ThrowDeadRef(m_target != nullptr, typeid(T*));
        // A null target has the default life, which is never alive.
        return *m_target;  // NOLINT(clang-analyzer-core.uninitialized.UndefReturn)
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

protected:
    T* m_target = nullptr;
    Lifetime m_life;
};

/// A component's field that its template or scene must set; one left empty is a logged error.
template <class T>
class Wired : public Ref<T> {
public:
    Wired() { detail::ExpectWired(&this->m_target, typeid(T*)); }

    Wired& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }
};

}  // namespace yard
