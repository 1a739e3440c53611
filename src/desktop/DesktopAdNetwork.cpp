#include "desktop/DesktopAdNetwork.h"

#include <utility>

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
    if (isVideo) _SendLateReports();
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

void DesktopAdNetwork::_OnCardClosed(AdUnit unit, bool wasWatched) {
    if (unit == AdUnit::Interstitial) return _Report({InterstitialClosed});
    // One report ends the video, unless the network is having a bad day.
    std::vector<AdReport> reports = {RewardedVideoClosed};
    if (wasWatched) reports.insert(reports.begin(), RewardedVideoRewarded);
    if (answersLate) {
        m_lateReports.insert(m_lateReports.end(), reports.begin(), reports.end());
        return;
    }
    // Asked for first, so that the repeat comes before a card that the answer asks for can open.
    if (answersTwice) CallAfter(*this, NextFrame(), [=, this] { _Report(reports); });
    _Report(reports);
}

// On the next frame, as a phone's messages come, and before the card asked for now can open.
void DesktopAdNetwork::_SendLateReports() {
    if (m_lateReports.empty()) return;
    CallAfter(*this, NextFrame(), [this, reports = std::exchange(m_lateReports, {})] { _Report(reports); });
}

void DesktopAdNetwork::_Report(const std::vector<AdReport>& reports) const {
    for (const AdReport report : reports) reported.Raise(report);
}

}  // namespace yard
