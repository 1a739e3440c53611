// The bridge to the host's native side: objects by class name, methods by name, and text messages back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace yard {

class NativeObject;

using NativeRef = std::shared_ptr<NativeObject>;
using NativeBytes = std::vector<std::uint8_t>;
/// What can cross the bridge. The first alternative is null.
using NativeValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, NativeBytes,
                                 std::vector<std::int64_t>, NativeRef>;
using NativeArgs = std::vector<NativeValue>;

/// An object on the far side, or a class with static members. Asking for a member that it lacks, or for a result of
/// another type, throws. Once set up, it may be called from any one thread.
class NativeObject {
public:
    using Method = std::function<NativeValue(const NativeArgs&)>;

    virtual ~NativeObject() = default;

    virtual NativeValue Invoke(std::string_view method, const NativeArgs& args);
    bool HasMethod(std::string_view method) const { return m_methods.contains(method); }

    /// `R` is one of the alternatives, or a `std::optional` of one where the answer may be null.
    template <class R = void, class... Args>
    R Call(std::string_view method, const Args&... args) {
        [[maybe_unused]] const NativeValue result = Invoke(method, {_ToValue(args)...});
        if constexpr (!std::is_void_v<R>) return _FromValue(result, std::type_identity<R>());
    }

    template <class R>
    R Field(std::string_view name) const {
        return _FromValue(_Field(name), std::type_identity<R>());
    }

    // The far side's set-up.

    /// `method` takes the `NativeArgs` and returns a value or nothing.
    template <class F>
    void Define(std::string name, F method) {
        m_methods[std::move(name)] = [method](const NativeArgs& args) -> NativeValue {
            if constexpr (std::is_void_v<decltype(method(args))>) {
                method(args);
                return {};
            } else {
                return method(args);
            }
        };
    }

    /// A method that always gives the same answer; by default, one that does nothing.
    void DefineConstant(std::string name, NativeValue answer = {});
    void SetField(std::string name, NativeValue value) { m_fields[std::move(name)] = std::move(value); }

private:
    template <class T>
    static NativeValue _ToValue(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return value;
        }
    }

    template <class T>
    static NativeValue _ToValue(const std::optional<T>& value) {
        return value ? _ToValue(*value) : NativeValue();
    }

    template <class T>
    static T _FromValue(const NativeValue& value, std::type_identity<T>) {
        return std::get<T>(value);
    }

    template <class T>
    static std::optional<T> _FromValue(const NativeValue& value, std::type_identity<std::optional<T>>) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        return std::get<T>(value);
    }

    const NativeValue& _Field(std::string_view name) const;

    std::map<std::string, Method, std::less<>> m_methods;
    std::map<std::string, NativeValue, std::less<>> m_fields;
};

/// A component that the native side can send texts to.
class NativeReceiver {
public:
    virtual void OnNativeMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~NativeReceiver() = default;
};

namespace Native {

/// The class whose field "currentActivity" is the host of the running game.
inline constexpr std::string_view kPlayerClass = "yard.Player";

void Register(std::string_view className, std::function<NativeRef()> make);
/// Every request for the class gives this one object.
void Register(std::string_view className, NativeRef object);
bool HasClass(std::string_view className);
/// Throws an `Error` for a class that nobody registered.
NativeRef Make(std::string_view className);

/// Hands `text` at once to the receiver on the scene object of that name. Main thread only.
void SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace Native
}  // namespace yard
