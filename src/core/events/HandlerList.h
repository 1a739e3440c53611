// Handlers that are an object and one of its member functions, and so can be compared and removed again.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace yard {

/// Written `{this, &BallUI::_OnUpdate}`. The function takes `Params` or nothing; the handler ends with its object.
template <class... Params>
class Handler {
public:
    Handler() = default;

    // The object is converted to Base, the class the method pointer belongs to, before its type is
    // erased. _Call casts back to that same Base, which matters when a base lies at another
    // address than the whole object.
    template <std::derived_from<Tracked> T, class Function, class Base>
    Handler(T* object, Function Base::*method)
        : m_life(object->Life()),
          m_object(static_cast<Base*>(object)),
          m_method(std::bit_cast<MethodBits>(method)),
          m_call(&_Call<Function, Base>) {}

    explicit operator bool() const { return m_life.IsAlive(); }
    // Compares object, method and call function, so writing the same pair again is enough to
    // remove a handler; the first copy need not be kept.
    bool operator==(const Handler&) const = default;

    void operator()(Params... params) const {
        if (*this) m_call(*this, params...);
    }

private:
    using MethodBits = std::array<std::byte, sizeof(void (Tracked::*)())>;

    // Made for each method type, so the erased pointers regain their types here. Whether the
    // method gets the arguments or none is decided at compile time.
    template <class Function, class Base>
    static void _Call(const Handler& self, [[maybe_unused]] Params... params) {
        const auto method = std::bit_cast<Function Base::*>(self.m_method);
        Base* object = static_cast<Base*>(self.m_object);
        if constexpr (std::invocable<decltype(method), Base*, Params...>) {
            (object->*method)(params...);
        } else {
            (object->*method)();
        }
    }

    Lifetime m_life;
    void* m_object = nullptr;
    MethodBits m_method{};
    void (*m_call)(const Handler&, Params...) = nullptr;
};

/// A change replaces the list, so a call allocates nothing and reaches the handlers that were there when it began.
template <class... Params>
class HandlerList {
public:
    using Entry = Handler<Params...>;

    // Handlers whose objects are gone do not count, even while they are still stored.
    bool IsEmpty() const { return std::ranges::none_of(_Entries(), &Entry::operator bool); }
    bool Contains(const Entry& handler) const { return std::ranges::count(_Entries(), handler) > 0; }
    void Add(const Entry& handler) { _Edit().push_back(handler); }
    void Clear() { m_entries.reset(); }

    void RemoveFirst(const Entry& handler) {
        auto& entries = _Edit();
        if (const auto found = std::ranges::find(entries, handler); found != entries.end()) entries.erase(found);
    }

    // The order matters only for duplicates: from A, B, A this leaves A, B, while RemoveFirst
    // leaves B, A.
    void RemoveLast(const Entry& handler) {
        auto& entries = _Edit();
        const auto found = std::find(entries.rbegin(), entries.rend(), handler);
        // The base of a reverse iterator lies one past its element, hence the extra step before
        // erasing.
        if (found != entries.rend()) entries.erase(std::next(found).base());
    }

    void operator()(Params... params) const {
        // This copy of the pointer keeps the old list alive while handlers edit. One added during
        // the call waits for the next call; one removed still runs in this call if its object
        // lives.
        if (const auto entries = m_entries) {
            for (const Entry& handler : *entries) handler(params...);
        }
    }

private:
    const std::vector<Entry>& _Entries() const {
        static const std::vector<Entry> kNone;
        return m_entries ? *m_entries : kNone;
    }

    // Copies the entries instead of changing them in place, and drops ended handlers on the way.
    std::vector<Entry>& _Edit() {
        m_entries = std::make_shared<std::vector<Entry>>(_Entries());
        std::erase_if(*m_entries, [](const Entry& handler) { return !handler; });
        return *m_entries;
    }

    // Null stands for an empty list. Copies of a HandlerList share the entries until one of them
    // is edited.
    std::shared_ptr<std::vector<Entry>> m_entries;
};

}  // namespace yard
