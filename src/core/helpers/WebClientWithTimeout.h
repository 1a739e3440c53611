// A web client that gives every request it makes the same time-out.
#pragma once

#include "engine/system/Http.h"

namespace yard {

class WebClientWithTimeout {
public:
    /// Holds up the frame until the request has ended or run out of time.
    HttpResponse DownloadData(HttpRequest request) const {
        constexpr int kMillisecondsPerSecond = 1000;
        request.timeoutSeconds = (timeOut + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond;
        return Http::SendAndWait(request);
    }

    /// In milliseconds; whole seconds are what a request can wait, so it is rounded up to them.
    int timeOut = 5000;
};

}  // namespace yard
