/*
 * Chooses a quality level and applies it to the screen settings, the frame rate and the physics
 * step. AutoSet rates the hardware, then takes the stored level if it is valid and the device's
 * own otherwise. SetQualityLv also stores what it applies, so a level chosen from the hardware is
 * found as the stored one by a later AutoSet. Processor, graphics and memory are rated separately
 * on Android, while other platforms give one level to all three.
 */
#include "shell/app/CustomQualitySetting.h"

#include <algorithm>

#include "core/helpers/EnumName.h"
#include "core/io/CLog.h"
#include "engine/system/Device.h"
#include "engine/system/Screen.h"
#include "engine/system/Time.h"
#include "gamedata/GameDataMgr.h"
#include "platform/device/RunPlatformHelper.h"
#include "shell/app/IOSDefine.h"

namespace yard {
namespace {

using DeviceInfo = CustomQualitySetting::DeviceInfo;
using enum QualityLv;

constexpr float kNoCulling[32] = {};
constexpr CustomQualitySetting::QualityConfig LOW{0, 20, 30, 0.02f, 200, kNoCulling};
constexpr CustomQualitySetting::QualityConfig MEDIUM{1, 30, 60, 0.02f, 500, {}};
constexpr CustomQualitySetting::QualityConfig HIGH{2, 30, 60, 0.02f, 500, {}};

constexpr int mMemoryQuality_Levelone = 1124;
constexpr int mMemoryQuality_Leveltwo = 1600;
constexpr int mCpuQuality_Levelone = 1490;
constexpr int mCpuQuality_Leveltwo = 1520;
constexpr int mGpuQuality_Levelone = 512;
constexpr int mGpuQuality_Leveltwo = 1024;
constexpr std::string_view lowGraphicDevicesKeyWords[] = {"PowerVR"};

// Both limits are the least values that still earn their level. Off Android the value is ignored
// and the rating is high.
QualityLv Rate(int value, int leastMedium, int leastHigh) {
    if (!DeviceInfo::isAndroidPlatform() || value >= leastHigh) return high;
    return value >= leastMedium ? medium : low;
}

}  // namespace

void CustomQualitySetting::AutoSet() {
    // Runs even when a stored level will be used, since it also finds out about vibration and
    // instancing.
    deviceInfo.Init();
    const int stored = GameDataMgr::instance().gameData().qualityLv();
    // Levels are stored one higher than their enum value, so 0 means that none is stored. A number
    // above high + 1 is ignored in the same way.
    const bool isStored = stored >= 1 && stored <= static_cast<int>(high) + 1;
    SetQualityLv(isStored ? static_cast<QualityLv>(stored - 1) : deviceInfo.Quality());
}

void CustomQualitySetting::SetQualityLv(QualityLv lv) {
    // A level that is refused is neither applied nor stored.
    if (!CanChangeTo(lv)) return;
    // Must come before the calls below, because _Config() picks the settings by this field.
    systemQualityLv = lv;
    Screen::SetQualityLevel(_Config().qualityLevel);
    GameDataMgr::instance().gameData().setQualityLv(static_cast<int>(lv) + 1);
    Time::SetTargetFrameRate(_Config().targetFrame);
    Time::SetPhysicsStep(_Config().fixedTimestep);
    Log::Info("set quality {0}{1}", EnumName(lv), static_cast<int>(lv));
}

void CustomQualitySetting::SetBatteryMode(bool isLow) {
    Time::SetTargetFrameRate((isLow ? LOW : HIGH).targetFrame);
}

const CustomQualitySetting::QualityConfig& CustomQualitySetting::_Config() const {
    return systemQualityLv == low ? LOW : systemQualityLv == medium ? MEDIUM : HIGH;
}

// The defaults make an empty Ratings mean high for everything, which is what desktops and
// simulators get.
struct CustomQualitySetting::DeviceInfo::Ratings {
    QualityLv cpu = high;
    QualityLv gpu = high;
    QualityLv memory = high;

    QualityLv Combined() const {
        // Both branches come to the lowest of the three ratings, as long as the enum rises from
        // low to high. Below, graphics is at most medium, so a processor at medium or high cannot
        // lower the result further.
        if (gpu == high) return std::min(memory, cpu);
        return cpu == low ? low : std::min(memory, gpu);
    }
};

void DeviceInfo::Init() {
    // Filled first, because the rating searches this name for the keywords.
    graphicsDeviceName = Device::Facts().graphicsName;
    ComputeHardwarePerformance();
}

DeviceInfo::Ratings DeviceInfo::_RateComponents() {
    if (isPCPlatform()) return {};
    if (isAndroidPlatform()) {
        supportVibrate = Device::Facts().supportsVibration;
        // Rating the graphics also sets supportGPUInstancing; on a simulator that call is skipped
        // and the field keeps its value.
        if (!IsSimulator()) return {GetAndoridCpuQuality(), GetAndoridGpuQuality(), GetAndoridMemoryQuality()};
        Log::Info("Simulator");
        return {};
    }
    // Reached on every platform that is neither desktop nor Android. The model decides both the
    // level and the vibration support.
    const std::string& model = Device::Facts().model;
    const QualityLv level = IOSDefine::GetDeviceLevel(model);
    Log::Info("{}__{}", model, EnumName(level));
    supportVibrate = IOSDefine::IsSupportVibrate(model);
    return {level, level, level};
}

void DeviceInfo::ComputeHardwarePerformance() {
    const Ratings ratings = _RateComponents();
    m_currentHardWareLv = ratings.Combined();
    const auto isInName = [this](std::string_view word) { return graphicsDeviceName.find(word) != std::string::npos; };
    // Comes after the component ratings, so that turning instancing off here overrides what the
    // graphics rating found. It applies on every platform, and takes high to medium and anything
    // else to low.
    if (std::ranges::any_of(lowGraphicDevicesKeyWords, isInName)) {
        m_currentHardWareLv = isHigh() ? medium : low;
        supportGPUInstancing = false;
    }
    CLog::Log("device quality {0} cpu {1} gpu {2} mem {3}", EnumName(m_currentHardWareLv), EnumName(ratings.cpu),
              EnumName(ratings.gpu), EnumName(ratings.memory));
}

QualityLv DeviceInfo::GetAndoridCpuQuality() const {
    // The + 1 makes the upper limit exclusive: 1489 is low, 1490 to 1520 medium, and 1521 high.
    return Rate(Device::Facts().processorMhz, mCpuQuality_Levelone, mCpuQuality_Leveltwo + 1);
}

QualityLv DeviceInfo::GetAndoridGpuQuality() {
    const DeviceFacts& facts = Device::Facts();
    if (isAndroidPlatform()) supportGPUInstancing = facts.supportsInstancing;
    // Graphics without shadows or instancing count as having no memory, which makes them low on
    // Android however much they have. Otherwise 512 is the least for medium and 1024 for high.
    const int usableMemory = facts.supportsShadows && facts.supportsInstancing ? facts.graphicsMemoryMb : 0;
    return Rate(usableMemory, mGpuQuality_Levelone, mGpuQuality_Leveltwo);
}

QualityLv DeviceInfo::GetAndoridMemoryQuality() const {
    // Both limits are exclusive here: 1124 is still low, 1125 to 1600 is medium, and 1601 is high.
    return Rate(Device::Facts().memoryMb, mMemoryQuality_Levelone + 1, mMemoryQuality_Leveltwo + 1);
}

bool DeviceInfo::IsSimulator() {
    // An Intel processor is taken as the sign of a simulator.
    return Device::Facts().processorType.find("Intel") != std::string::npos;
}

bool DeviceInfo::isAndroidPlatform() {
    return Device::Facts().platform == DevicePlatform::Android;
}

bool DeviceInfo::isIOSPlatform() {
    return Device::Facts().platform == DevicePlatform::IOS;
}

bool DeviceInfo::isPCPlatform() {
    return Device::Facts().platform == DevicePlatform::Desktop;
}

void DeviceInfo::PrintDeviceInfo() const {
    const DeviceFacts& facts = Device::Facts();
    std::string report;
    // Gathers one "label value" line per fact, so that the report goes out as a single log entry.
    const auto add = [&](std::string_view label, const auto& value) { report += fmt::format("{} {}\n", label, value); };
    add("deviceName", facts.name);
    add("deviceUniqueIdentifier", facts.uniqueId);
    add("screen", fmt::format("w:{0} h:{1}", Screen::Width(), Screen::Height()));
    add("screen safeArea", fmt::format("x:0 y:0 w:{} h:{}", Screen::Width(), Screen::Height()));
    add("deviceModel", facts.model);
    add("processorType", facts.processorType);
    add("processors cnt", facts.processorCount);
    add("processorFrequency", facts.processorMhz);
    add("memorySize", facts.memoryMb);
    add("graphicsDeviceName", facts.graphicsName);
    add("graphicsDeviceType", facts.graphicsType);
    add("shaderLevel", facts.shaderLevel);
    add("videoMemory", facts.graphicsMemoryMb);
    add("maxTextureSize", facts.maxTextureSize);
    add("graphicsMultiThreaded", facts.isGraphicsMultiThreaded);
    add("supportedRenderTargetCount", facts.renderTargetCount);
    add("supportsAccelerometer", facts.supportsAccelerometer);
    add("supportsMultisampledTextures", facts.supportsMultisampledTextures);
    add("supportShadow", facts.supportsShadows);
    add("supportInstancing", facts.supportsInstancing);
    add("supportsImageEffects", facts.supportsImageEffects);
    add("supportVibrate", facts.supportsVibration);
    // These two values are asked of the platform helper on Android alone.
    if (isAndroidPlatform()) {
        add("AvailMemory", RunPlatformHelper::GetAvailMemory());
        add("Android Level", RunPlatformHelper::GetAndroidAPILevel());
    }
    CLog::Log(report);
}

}  // namespace yard
