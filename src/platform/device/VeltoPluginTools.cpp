/*
 * Forwards each request to a native tools object, mostly with the current activity as first
 * argument. That object and the activity are fetched together and then reused by all calls.
 */
#include "platform/device/VeltoPluginTools.h"

#include "core/helpers/StringEx.h"
#include "core/io/Json.h"
#include "core/io/Md5Util.h"
#include "platform/device/AndroidJavaObjectManager.h"

namespace yard::VeltoPluginTools {
namespace {

// If either cannot be had, the exception ends the construction, so there is never a helper without
// an activity.
struct NativeTools {
    NativeRef androidObject = Native::Make(kNativeClass);
    NativeRef currentActivity = AndroidJavaObjectManager::FetchCurrentActivity();
};

// Puts the activity before the method's own arguments. A native method that takes no activity,
// such as "getFreeDiskSpace", has to be called on the object directly.
template <class R = void, class... Args>
R CallWithActivity(std::string_view method, const Args&... args) {
    return QKAndroidObject()->Call<R>(method, currentActivity(), args...);
}

}  // namespace

const NativeRef& QKAndroidObject() {
    return Service<NativeTools>().androidObject;
}

const NativeRef& currentActivity() {
    return Service<NativeTools>().currentActivity;
}

void ShowDialog(const std::string& title, const std::string& message) {
    CallWithActivity("showMessageBox", title, message);
}

std::int64_t FreeDiskSize() {
    return QKAndroidObject()->Call<std::int64_t>("getFreeDiskSpace");
}

std::int64_t MemoryUsage() {
    return CallWithActivity<std::int64_t>("getMemorySize");
}

std::int64_t MemoryAvailable() {
    return CallWithActivity<std::int64_t>("getMemoryAvailable");
}

void Copy(const std::string& text) {
    CallWithActivity("copyStringToSystem", text);
}

std::string Paste() {
    // The native side may return no text at all; callers get an empty string then.
    return CallWithActivity<std::optional<std::string>>("pasteStringFromSystem").value_or("");
}

bool IsNotchScreen() {
    return CallWithActivity<bool>("hasNotchInScreen");
}

void SystemShare(const std::string& text, const std::string& url, const std::optional<NativeBytes>& image) {
    const std::string content = JsonText({{"text", text}, {"url", url}});
    // The native method takes the image's length separately; without an image it is 0.
    CallWithActivity("shareBySystem", content, image, image ? static_cast<int>(image->size()) : 0);
}

void Restart() {
    CallWithActivity("restartApp");
}

bool StatusBarHidden(bool hidden) {
    TryHideStatusBar(hidden);
    // The result tells whether the screen has a notch, whatever `hidden` was.
    return IsNotchScreen();
}

std::string MD5(std::string_view text) {
    return StringEx::ToLowerEx(Md5Util::Md5Sum(text));
}

}  // namespace yard::VeltoPluginTools
