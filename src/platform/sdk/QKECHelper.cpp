/*
 * Wraps the help centre plugin and remembers in one shared state whether it was started and which
 * language was last set. `SetPlayer` and `ShowFAQs` do nothing but log until `Init` has succeeded;
 * `SetLanguage` may come before it.
 */
#include "platform/sdk/QKECHelper.h"

#include "platform/Plugins.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKLog.h"
#include "platform/sdk/QKSDKConfig.h"
#include "platform/sdk/QKVersion.h"
#include "platform/sdk/records/QKRecords.h"

namespace yard::QKECHelper {
namespace {

struct CustomerService {
    bool isInitialized = false;
    std::string language;
};

HelpCentre& Plugin() {
    return *Service<Plugins>().helpCentre;
}

bool CheckInitialized() {
    const bool isInitialized = Service<CustomerService>().isInitialized;
    if (!isInitialized) QKLog::Log("Missing init AIHelp SDK");
    return isInitialized;
}

}  // namespace

void Init() {
    QKLog::Log(fmt::format("AIHelp SDK version: {}", QKVersion::AIHelp));
    const std::string appId = QKSDKConfig::AIHelpAppId().value_or("");
    // Without an app id the state stays uninitialised.
    if (appId.empty()) return;
    Plugin().Init(QKSDKConfig::AIHelpAppKey().value_or(""), QKSDKConfig::AIHelpDomain().value_or(""), appId);
    CustomerService& state = Service<CustomerService>();
    // Repeats a language that was set before the start.
    if (!state.language.empty()) Plugin().SetLanguage(state.language);
    // Comes last, so an exception from the plugin leaves the state uninitialised.
    state.isInitialized = true;
}

void SetLanguage(const std::string& language) {
    if (language.empty()) return;
    // Kept as well as passed on, so that `Init` can send it again.
    Service<CustomerService>().language = language;
    Plugin().SetLanguage(language);
}

void SetPlayer(const QKPlayer& player) {
    if (!CheckInitialized()) return;
    Plugin().SetUser(QKInternal::CurrentFpId().value_or(""), player.PlayerName.value_or(""),
                     player.ServerId.value_or(""));
}

void ShowFAQs() {
    if (CheckInitialized()) Plugin().ShowFAQs();
}

}  // namespace yard::QKECHelper
