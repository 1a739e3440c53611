// Questions about the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace yard::RunPlatformHelper {

inline constexpr char kMemoryInfoClass[] = "android.app.ActivityManager$MemoryInfo";
inline constexpr char kVersionClass[] = "android.os.Build$VERSION";

std::string GetDeviceID();
bool isWIFI();
bool isCarrierNet();
bool isNetReachable();
/// In MiB; -1 when the device does not say.
std::int64_t GetAvailMemory();
/// Throws when the device does not say.
int GetAndroidAPILevel();
/// The save folder, or the phone's usual place when there is none.
std::filesystem::path PersistentDataPath();
bool IsDirWritable(const std::filesystem::path& dir);

}  // namespace yard::RunPlatformHelper
