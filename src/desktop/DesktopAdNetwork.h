// The desktop's ad network: a card that says it stands in for an advertisement.
#pragma once

#include "platform/Plugins.h"

namespace yard {

class DesktopAdNetwork final : public AdNetwork, public Tracked {
public:
    /// The one that `InstallDesktopServices` put in place.
    static DesktopAdNetwork& Installed();

    bool IsReady(AdUnit /*unit*/) const override { return hasAdvertisements; }
    void Show(AdUnit unit, const std::string& placement) override;

    // A real network's bad days, for tests.
    bool hasAdvertisements = true;
    bool failsToShow = false;
    /// The reports that end a video come only when the next one is asked for, before its card opens.
    bool answersLate = false;
    /// The reports that end a video come once more, a frame later.
    bool answersTwice = false;

private:
    void _Report(const std::vector<AdReport>& reports) const;
    void _OnCardClosed(AdUnit unit, bool wasWatched);
    void _SendLateReports();

    std::vector<AdReport> m_lateReports;

    /// Counts the videos asked for: one that a later request has replaced before its card opened never opens.
    int m_videoRequests = 0;
};

}  // namespace yard
