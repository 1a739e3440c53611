// The maker's device tools on the native side. Sizes are in bytes; a failing call throws.
#pragma once

#include "engine/system/Native.h"

namespace yard::VeltoPluginTools {

inline constexpr char kNativeClass[] = "com.orvane.plugin.tools.VeltoPluginTools";

// Both made at the first use of the tools.
const NativeRef& QKAndroidObject();
const NativeRef& currentActivity();

void ShowDialog(const std::string& title, const std::string& message);
std::int64_t FreeDiskSize();
std::int64_t MemoryUsage();
std::int64_t MemoryAvailable();
void Copy(const std::string& text);
std::string Paste();
bool IsNotchScreen();
void SystemShare(const std::string& text, const std::string& url, const std::optional<NativeBytes>& image);
void Restart();
/// This platform leaves its status bar alone.
inline void TryHideStatusBar(bool /*hidden*/) {}
bool StatusBarHidden(bool hidden);
/// 32 lower-case hexadecimal digits.
std::string MD5(std::string_view text);

}  // namespace yard::VeltoPluginTools
