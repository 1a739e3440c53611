#include "desktop/DesktopServices.h"

#include "desktop/DesktopAdNetwork.h"
#include "desktop/DesktopBridge.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopReporting.h"
#include "desktop/EventLog.h"
#include "platform/sdk/bridge/QKAndroidImpl.h"

namespace yard {

void InstallDesktopServices() {
    Service<EventLog>();  // made first, so that it outlives all that write to it
    InstallDesktopDevice();
    Native::Register(QKAndroidImpl::kBridgeClass, std::make_shared<DesktopBridge>());
    Plugins& plugins = Service<Plugins>();
    plugins.adNetwork = std::make_unique<DesktopAdNetwork>();
    plugins.helpCentre = std::make_unique<DesktopHelpCentre>();
    // A function, because each client starts with the user id of its own account.
    plugins.makeTelemetryClient = [](const TelemetryAccount& account) {
        return std::make_unique<DesktopTelemetry>(account.userId);
    };
}

}  // namespace yard
