// Rates the device at start-up and applies its tier's engine settings.
#pragma once

#include <span>
#include <string>

#include "core/access/Singleton.h"
#include "shell/app/QualityLv.h"

namespace yard {

class CustomQualitySetting : public Singleton<CustomQualitySetting> {
public:
    struct QualityConfig {
        int qualityLevel;
        int loadingTaskCnt;
        int targetFrame;
        float fixedTimestep;
        float cameraFar;
        std::span<const float> layerCullDistance;
    };

    class DeviceInfo {
    public:
        void Init();
        void ComputeHardwarePerformance();
        // Each is `high` on any other platform.
        QualityLv GetAndoridCpuQuality() const;
        QualityLv GetAndoridGpuQuality();
        QualityLv GetAndoridMemoryQuality() const;
        void PrintDeviceInfo() const;

        QualityLv Quality() const { return m_currentHardWareLv; }
        bool isLow() const { return Quality() == QualityLv::low; }
        bool isMedium() const { return Quality() == QualityLv::medium; }
        bool isHigh() const { return Quality() == QualityLv::high; }
        static bool IsSimulator();
        static bool isAndroidPlatform();
        static bool isIOSPlatform();
        static bool isPCPlatform();

        bool supportGPUInstancing = true;
        bool supportVibrate = true;
        std::string graphicsDeviceName;

    private:
        struct Ratings;
        Ratings _RateComponents();

        QualityLv m_currentHardWareLv = QualityLv::medium;
        /// Not asked for: the tier does not depend on it.
        int m_currentApiLevel = -1;
    };

    /// Applies the stored tier, or else the detected one.
    void AutoSet();
    /// Applies and stores a tier, unless the device is too weak for it.
    void SetQualityLv(QualityLv lv);
    bool CanChangeTo(QualityLv lv) const { return lv != QualityLv::high || !deviceInfo.isLow(); }
    void SetBatteryMode(bool low);

    QualityLv QualityLevel() const { return systemQualityLv; }
    float GetCameraFarPlane() const { return _Config().cameraFar; }
    std::span<const float> GetCameraLayerCullDistance() const { return _Config().layerCullDistance; }
    bool supportGPUInstancing() const { return deviceInfo.supportGPUInstancing; }
    bool supportVibrate() const { return deviceInfo.supportVibrate; }

    DeviceInfo deviceInfo;

private:
    const QualityConfig& _Config() const;

    QualityLv systemQualityLv = QualityLv::medium;
};

}  // namespace yard
