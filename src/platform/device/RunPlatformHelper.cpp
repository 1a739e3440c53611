/*
 * Answers from the engine's device facts where it can, and from native Android objects for free
 * memory and the API level. The data folder is the save folder or, failing that, one chosen by a
 * write test.
 */
#include "platform/device/RunPlatformHelper.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "platform/device/AndroidJavaObjectManager.h"

namespace yard::RunPlatformHelper {
namespace {

constexpr std::int64_t kBytesPerMib = 1 << 20;

// The member's initialiser runs before the constructor body, so external storage is tried first
// and the internal folder replaces it only when that is not writable.
struct FallbackDataFolder {
    FallbackDataFolder() {
        if (!IsDirWritable(path)) path = fmt::format("/data/data/{0}/files", Device::AppIdentifier());
    }

    std::filesystem::path path = fmt::format("/storage/emulated/0/Android/data/{0}/files", Device::AppIdentifier());
};

}  // namespace

std::string GetDeviceID() {
    return Device::Facts().uniqueId;
}

bool isWIFI() {
    return Device::NetworkReachability() == Reachability::LocalNetwork;
}

bool isCarrierNet() {
    return Device::NetworkReachability() == Reachability::CarrierNetwork;
}

bool isNetReachable() {
    return Device::NetworkReachability() != Reachability::None;
}

std::int64_t GetAvailMemory() {
    try {
        const NativeRef activity = AndroidJavaObjectManager::FetchCurrentActivity();
        const NativeRef memoryInfo = Native::Make(kMemoryInfoClass);
        activity->Call<NativeRef>("getSystemService", "activity")->Call("getMemoryInfo", memoryInfo);
        // Whole MiB, rounded down: 1,572,864 bytes give 1.
        return memoryInfo->Field<std::int64_t>("availMem") / kBytesPerMib;
    } catch (const std::exception&) {
        return -1;
    }
}

int GetAndroidAPILevel() {
    return Native::Make(kVersionClass)->Field<int>("SDK_INT");
}

std::filesystem::path PersistentDataPath() {
    return Files::SaveDir().empty() ? Service<FallbackDataFolder>().path : Files::SaveDir();
}

bool IsDirWritable(const std::filesystem::path& dir) {
    if (dir.empty()) return false;
    // `mkstemp` overwrites the six X's with the name it chose, so the string must be modifiable,
    // and `unlink` later needs that changed name.
    std::string probe = dir / "XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return false;
    close(descriptor);
    return unlink(probe.c_str()) == 0;
}

}  // namespace yard::RunPlatformHelper
