/*
 * Keeps the registry of native classes and finds classes, methods and fields by name. A class name
 * leads to a maker function, which runs on each request for the class; a name that is not found
 * throws an Error that says what was missing. Messages from the native side go the other way, to
 * the receiver on a named scene object.
 */
#include "engine/system/Native.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Error.h"
#include "engine/system/Log.h"
#include "engine/system/Service.h"

namespace yard {
namespace {

struct NativeClasses {
    std::map<std::string, std::function<NativeRef()>, std::less<>> makers;
};

// The answer refers into the map, so it holds only while that entry stays.
template <class Map>
const auto& Lookup(const Map& map, std::string_view kind, std::string_view name) {
    const auto found = map.find(name);
    if (found == map.end()) throw Error(fmt::format("the native side has no {} {}", kind, name));
    return found->second;
}

}  // namespace

NativeValue NativeObject::Invoke(std::string_view method, const NativeArgs& args) {
    return Lookup(m_methods, "method", method)(args);
}

void NativeObject::DefineConstant(std::string name, NativeValue answer) {
    Define(std::move(name), [answer = std::move(answer)](const NativeArgs&) { return answer; });
}

const NativeValue& NativeObject::_Field(std::string_view name) const {
    return Lookup(m_fields, "field", name);
}

void Native::Register(std::string_view className, std::function<NativeRef()> make) {
    // A second registration under the same name replaces the first.
    Service<NativeClasses>().makers[std::string(className)] = std::move(make);
}

void Native::Register(std::string_view className, NativeRef object) {
    // The maker holds a reference, so the object lives at least as long as its registration.
    Register(className, [object = std::move(object)] { return object; });
}

bool Native::HasClass(std::string_view className) {
    return Service<NativeClasses>().makers.contains(className);
}

NativeRef Native::Make(std::string_view className) {
    return Lookup(Service<NativeClasses>().makers, "class", className)();
}

void Native::SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    const SceneObject* object = FindObject(objectName);
    auto* receiver = object ? object->Get<NativeReceiver>() : nullptr;
    // A missing object and an object without a receiver end alike: the message is dropped with a
    // warning.
    if (!receiver) return Log::Warning("nothing named {} receives the native message {}", objectName, method);
    Guarded([&] { receiver->OnNativeMessage(method, text); });
}

}  // namespace yard
