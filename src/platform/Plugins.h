// The ad network, the telemetry client and the help centre: what the game asks of each, and where a platform puts its
// own. As they stand, the three are the plug-ins of a platform that has none.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Signal.h"
#include "platform/sdk/records/QKKVObject.h"

namespace yard {

enum class AdUnit { RewardedVideo, Interstitial };

enum class AdReport {
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoAvailabilityChanged,
    RewardedVideoStarted,
    RewardedVideoEnded,
    RewardedVideoRewarded,
    RewardedVideoShowFailed,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClicked,
    InterstitialOpened,
    InterstitialClosed,
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Init(const std::string& /*appKey*/, const std::vector<AdUnit>& /*units*/) {}
    virtual void ValidateIntegration() {}
    virtual void SetConsent(bool /*hasConsent*/) {}
    virtual void TrackNetworkState(bool /*isTracked*/) {}
    virtual void SetAdaptersDebug(bool /*isOn*/) {}
    virtual void SetPaused(bool /*isPaused*/) {}
    virtual void LoadInterstitial() {}
    virtual bool IsReady(AdUnit /*unit*/) const { return false; }
    virtual void Show(AdUnit /*unit*/, const std::string& /*placement*/) {}

    /// Raised on the main thread.
    Signal<AdReport> reported;
};

struct TelemetryAccount {
    int projectId = 0;
    std::string secret;
    std::string userId;
    std::string appVersion;
    bool isDebug = false;
};

class TelemetryClient {
public:
    static constexpr char kVersion[] = "1.3.8";

    virtual ~TelemetryClient() = default;

    virtual void Connect(const std::string& /*url*/) {}
    virtual void CustomEvent(const std::string& /*name*/, const Json& /*attrs*/) {}
    virtual void WriteEvent(const std::string& /*name*/, const Json& /*attrs*/) {}
    virtual void SetUserId(const std::string& /*userId*/) {}
    virtual void Destroy() {}

    Signal<const std::string&> failed;
    Signal<> closed;
    Signal<> ready;
    Signal<> configured;
};

class HelpCentre {
public:
    virtual ~HelpCentre() = default;

    virtual void Init(const std::string& /*appKey*/, const std::string& /*domain*/, const std::string& /*appId*/) {}
    virtual void SetLanguage(const std::string& /*language*/) {}
    virtual void SetUser(const std::string& /*userId*/, const std::string& /*name*/, const std::string& /*serverId*/) {}
    virtual void ShowFAQs() {}
};

/// A service, filled before the boot scene.
struct Plugins {
    std::unique_ptr<AdNetwork> adNetwork = std::make_unique<AdNetwork>();
    std::unique_ptr<HelpCentre> helpCentre = std::make_unique<HelpCentre>();
    std::function<std::unique_ptr<TelemetryClient>(const TelemetryAccount&)> makeTelemetryClient =
        [](const TelemetryAccount&) { return std::make_unique<TelemetryClient>(); };
};

}  // namespace yard
