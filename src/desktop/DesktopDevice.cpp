/*
 * Registers native classes that answer the device questions a phone would. `InstallDesktopDevice`
 * sets the device's id from the guest account, then adds an object for each class and gives it
 * fields and methods. Disk figures come from the file system that holds the save folder, and
 * memory figures from `sysconf` and `/proc`, so the code depends on Linux.
 */
#include "desktop/DesktopDevice.h"

#include <unistd.h>

#include <fstream>

#include "desktop/GuestAccount.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Native.h"
#include "platform/device/MemoryStatus.h"
#include "platform/device/RunPlatformHelper.h"
#include "platform/device/VeltoPluginTools.h"

namespace yard {
namespace {

constexpr char kNotchClass[] = "com.lumacraft.notchlib.NotchLibMain";
constexpr int kNoApiLevel = 0;

std::int64_t FreeDiskBytes(const NativeArgs&) {
    std::error_code error;
    const auto space = std::filesystem::space(Files::SaveDir(), error);
    // This overload of `space` reports failure through `error` instead of throwing. A folder that
    // cannot be examined counts as having no room.
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

std::int64_t FreeMemoryBytes(const NativeArgs&) {
    return sysconf(_SC_AVPHYS_PAGES) * sysconf(_SC_PAGESIZE);
}

std::int64_t UsedMemoryBytes(const NativeArgs&) {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The file counts in pages, total size first and resident size second: 1000 resident pages of
    // 4096 bytes give 4096000 bytes. If it cannot be read, the answer is 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

NativeRef MakeObject() {
    return std::make_shared<NativeObject>();
}

// The reference returned is of use only while the registry keeps the object alive, since the local
// pointer ends here.
NativeObject& AddClass(std::string_view className) {
    const NativeRef object = MakeObject();
    Native::Register(className, object);
    return *object;
}

NativeRef MakeActivity() {
    NativeRef activityManager = MakeObject();
    activityManager->Define("getMemoryInfo", [](const NativeArgs& args) {
        // As on Android, the caller brings the memory info object and the result is written into
        // it; the call itself returns nothing.
        std::get<NativeRef>(args.at(0))->SetField("availMem", FreeMemoryBytes(args));
    });
    NativeRef activity = MakeObject();
    activity->Define("getSystemService", [activityManager = std::move(activityManager)](const NativeArgs& args) {
        // Any service but this one is answered with an empty value.
        return std::get<std::string>(args.at(0)) == "activity" ? activityManager : NativeValue();
    });
    return activity;
}

void DefineTools(NativeObject& tools) {
    tools.Define("getFreeDiskSpace", FreeDiskBytes);
    tools.Define("getMemorySize", UsedMemoryBytes);
    tools.Define("getMemoryAvailable", FreeMemoryBytes);
    tools.DefineConstant("hasNotchInScreen", false);

    // The game's own clipboard, not the desktop's.
    const auto clipboard = std::make_shared<std::string>();
    // Both lambdas share ownership of one string, so what one stores the other reads, for as long
    // as either exists.
    tools.Define("pasteStringFromSystem", [clipboard](const NativeArgs&) { return *clipboard; });
    tools.Define("copyStringToSystem", [clipboard](const NativeArgs& args) {
        *clipboard = std::get<std::string>(args.at(1));
        return true;
    });

    for (const char* method : {"showMessageBox", "shareBySystem", "restartApp"}) {
        tools.Define(method,
                     [method](const NativeArgs&) { Log::Warning("{} is not available on the desktop", method); });
    }
}

}  // namespace

void InstallDesktopDevice() {
    Device::Facts().uniqueId = GuestAccount::Id();
    AddClass(Native::kPlayerClass).SetField("currentActivity", MakeActivity());
    AddClass(RunPlatformHelper::kVersionClass).SetField("SDK_INT", kNoApiLevel);
    // The function is registered here, not an object made by it, unlike for the other classes.
    Native::Register(RunPlatformHelper::kMemoryInfoClass, MakeObject);
    AddClass(MemoryStatus::kNativeClass).Define("getAvailableExternalMemorySize", FreeDiskBytes);
    DefineTools(AddClass(VeltoPluginTools::kNativeClass));

    NativeObject& notch = AddClass(kNotchClass);
    notch.DefineConstant("API_InitNotchSetting");
    notch.DefineConstant("API_GetNotchHeight", 0);
}

}  // namespace yard
