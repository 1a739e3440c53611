#include "desktop/DesktopAdNetwork.h"

#include "desktop/AdCard.h"
#include "desktop/Overlays.h"
#include "engine/system/Service.h"

namespace yard {

using enum AdReport;

DesktopAdNetwork& DesktopAdNetwork::Installed() {
    return dynamic_cast<DesktopAdNetwork&>(*Service<Plugins>().adNetwork);
}

void DesktopAdNetwork::Show(AdUnit unit, const std::string& /*placement*/) {
    const bool isVideo = unit == AdUnit::RewardedVideo;
    if (failsToShow || !hasAdvertisements) {
        CallAfter(*this, NextFrame(),
                  [=, this] { _Report({isVideo ? RewardedVideoShowFailed : InterstitialShowFailed}); });
        return;
    }
    const auto open = [=, this](SceneObject& root) {
        BuildAdCard(root, unit);
        if (isVideo) return _Report({RewardedVideoOpened, RewardedVideoStarted});
        _Report({InterstitialOpened, InterstitialShowSucceeded});
    };
    const int request = isVideo ? ++m_videoRequests : 0;
    const auto isWanted = [=, this] { return !isVideo || request == m_videoRequests; };
    Service<Overlays>().Show(
        "AdCard", open, [=, this](bool wasWatched) { _OnCardClosed(unit, wasWatched); }, isWanted);
}

void DesktopAdNetwork::_OnCardClosed(AdUnit unit, bool wasWatched) const {
    if (unit == AdUnit::Interstitial) return _Report({InterstitialClosed});
    // One report ends the video: a second could reach a video that the first one's callback has asked for.
    if (wasWatched) _Report({RewardedVideoRewarded});
    _Report({RewardedVideoClosed});
}

void DesktopAdNetwork::_Report(std::initializer_list<AdReport> reports) const {
    for (const AdReport report : reports) reported.Raise(report);
}

}  // namespace yard
