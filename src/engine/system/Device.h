// Facts about the program and the machine it runs on.
#pragma once

#include <optional>
#include <string>

namespace yard {

enum class DevicePlatform { Desktop, Android, IOS };
enum class Reachability { None, CarrierNetwork, LocalNetwork };

/// Processor and memory are read from the machine; the graphics figures are what the renderer can count on anywhere.
struct DeviceFacts {
    DeviceFacts();

    DevicePlatform platform = DevicePlatform::Desktop;
    std::string name = "Desktop";
    std::string model = "Linux desktop";
    /// Empty until the native side gives one.
    std::string uniqueId;

    std::string processorType = "Unknown processor";
    int processorCount = 1;
    int processorMhz = 2000;
    int memoryMb = 0;

    std::string graphicsName = "OpenGL ES device";
    std::string graphicsType = "OpenGLES3";
    std::string graphicsVendor = "Unknown";
    std::string graphicsVersion = "OpenGL ES 3.0";
    int graphicsId = 0;
    int graphicsVendorId = 0;
    int graphicsMemoryMb = 1024;
    int shaderLevel = 35;
    int maxTextureSize = 2048;
    int renderTargetCount = 4;
    std::string nonPowerOfTwoSupport = "Full";
    bool isGraphicsMultiThreaded = false;
    bool supportsShadows = true;
    bool supportsRawShadowDepth = true;
    bool supportsInstancing = true;
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    bool supportsMultisampledTextures = false;

    bool supportsVibration = false;
    bool supportsAccelerometer = false;
    /// 0 to 1, or -1 when there is no telling.
    float batteryLevel = -1;
    std::string batteryStatus = "Unknown";
    /// Answers in place of the machine's network interfaces.
    std::optional<Reachability> forcedReachability;
};

namespace Device {

std::string AppVersion();
std::string AppIdentifier();
/// Writable, so that a test can be any device.
DeviceFacts& Facts();
Reachability NetworkReachability();

}  // namespace Device
}  // namespace yard
