// The SDK's configuration, asked of the native side at every read.
#pragma once

#include "platform/sdk/records/QKKVObject.h"

namespace yard::QKSDKConfig {

// The whole and its sections: null when missing or not an object.
Json Config();
Json Orvane();
Json RUM();
Json AIHelp();
Json Bugly();
Json Adjust();
Json BI();
Json IronSource();

QKText GameId();
/// True unless the configuration says false.
bool Debug();
QKText RUMAppId();
QKText RUMToken();
QKText RUMUrl();
/// Whether the game, and not the login, chooses the telemetry user id.
bool RUMUID();
QKText AIHelpAppId();
QKText AIHelpAppKey();
QKText AIHelpDomain();
QKText BuglyAppId();
QKText AdjustIAA_IS();
QKText BIKey();
QKText BIUrl();
QKText IronSourceAppKey();

}  // namespace yard::QKSDKConfig
