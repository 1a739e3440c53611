/*
 * Reads settings out of the one JSON text that the platform returns. A getter picks its section,
 * then a key, and gets its value as text or as a flag. Nothing is cached, so each getter asks the
 * platform and parses the whole text again. Missing or malformed parts turn into null on the way
 * and end as an empty optional or the flag's fallback.
 */
#include "platform/sdk/QKSDKConfig.h"

#include "core/helpers/StringEx.h"
#include "core/io/Json.h"
#include "platform/sdk/QKInternal.h"
#include "platform/sdk/QKUtils.h"

namespace yard::QKSDKConfig {
namespace {

Json Section(const std::string& name) {
    // A copy, because `Member` returns a reference into the temporary made by `Config()`, which is
    // gone after this line.
    Json section = QKUtils::Member(Config(), name);
    return section.is_object() ? std::move(section) : Json();
}

QKText Text(const Json& section, const std::string& key) {
    return QKUtils::TextOf(QKUtils::Member(section, key));
}

// The fallback covers a missing key as well as a text that is no boolean.
bool Flag(const Json& section, const std::string& key, bool fallback) {
    return StringEx::ParseBool(Text(section, key).value_or("")).value_or(fallback);
}

}  // namespace

Json Config() {
    return QKUtils::ReadObject(QKInternal::ConfigAttrs());
}

Json Orvane() {
    return Section("Orvane");
}

Json RUM() {
    return Section("RUM");
}

Json AIHelp() {
    return Section("AIHelp");
}

Json Bugly() {
    return Section("Bugly");
}

Json Adjust() {
    return Section("Adjust");
}

Json BI() {
    return Section("BI");
}

Json IronSource() {
    return Section("IronSource");
}

QKText GameId() {
    return Text(Orvane(), "gameId");
}

bool Debug() {
    return Flag(Orvane(), "debug", true);
}

QKText RUMAppId() {
    // A configuration without "debug" counts as debug, so this then reads "appId_debug".
    // `RUMToken` follows the same switch, which keeps id and token a matching pair.
    return Text(RUM(), Debug() ? "appId_debug" : "appId");
}

QKText RUMToken() {
    return Text(RUM(), Debug() ? "token_debug" : "token");
}

QKText RUMUrl() {
    return Text(RUM(), "url");
}

bool RUMUID() {
    return Flag(RUM(), "uid", false);
}

QKText AIHelpAppId() {
    return Text(AIHelp(), "appId");
}

QKText AIHelpAppKey() {
    return Text(AIHelp(), "appKey");
}

QKText AIHelpDomain() {
    return Text(AIHelp(), "domain");
}

QKText BuglyAppId() {
    return Text(Bugly(), "appId");
}

QKText AdjustIAA_IS() {
    return Text(Adjust(), "iaa_is");
}

QKText BIKey() {
    return Text(BI(), "key");
}

QKText BIUrl() {
    return Text(BI(), "url");
}

QKText IronSourceAppKey() {
    return Text(IronSource(), "appKey");
}

}  // namespace yard::QKSDKConfig
