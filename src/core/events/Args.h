// A short list of values of any type, read by position: the arguments of an event or of a window.
#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <vector>

namespace yard {

/// `Args{true, 5, "text", Ref<Ball>(ball)}`. A value is read as exactly the type it went in with, except that
/// every text is a `std::string`.
class Args {
public:
    Args() = default;

    template <class... T>
    requires(!(std::is_same_v<T, Args> || ...)) Args(T... values) : m_values{_Stored(std::move(values))...} {}

    std::size_t size() const { return m_values.size(); }
    bool empty() const { return m_values.empty(); }

    /// Null when there is no such value or it has another type.
    template <class T>
    const T* Find(std::size_t index) const {
        return index < size() ? std::any_cast<T>(&m_values[index]) : nullptr;
    }

    /// Throws an `Error` where `Find` answers null.
    template <class T>
    const T& Get(std::size_t index) const {
        const T* value = Find<T>(index);
        if (!value) _ThrowMissing(index, typeid(T));
        return *value;
    }

    /// `fallback` only when the list is too short; a wrong type is still an error.
    template <class T>
    T GetOr(std::size_t index, T fallback) const {
        return index < size() ? Get<T>(index) : fallback;
    }

private:
    template <class T>
    static std::any _Stored(T value) {
        if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, std::string_view>) {
            return std::string(value);
        } else {
            return value;
        }
    }

    [[noreturn]] void _ThrowMissing(std::size_t index, const std::type_info& wanted) const;

    std::vector<std::any> m_values;
};

}  // namespace yard
