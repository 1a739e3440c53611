/*
 * Passes the game's events to the analytics SDK, with names and parameters taken from BICatalogue.
 * Init describes the game to the SDK before starting it.
 */
#include "platform/BISDKMgr.h"

#include "core/helpers/Saturate.h"
#include "core/io/Json.h"
#include "engine/system/Device.h"
#include "engine/system/Error.h"
#include "engine/system/Time.h"
#include "platform/analytics/BICatalogue.h"
#include "platform/sdk/QKSDK.h"

namespace yard {
namespace {

constexpr QKEventType kChannels[] = {QKEventType::FB, QKEventType::ADJ, QKEventType::FIR};
constexpr int kDurationStep = 10;

}  // namespace

void BISDKMgr::Init() {
    QKGame& game = QKGame::Instance();
    game.GameVersion = game.ResVersion = Device::AppVersion();
    game.Language = "zh_CN";
    QKSDK::Instance().SetGameInfo(game);
    QKSDK::Instance().Init();
}

void BISDKMgr::TraceEvent(BIEventType evtType, const Args& param) {
    // A fault in a report must not cut short the move or the purchase that it reports.
    Guarded([&] {
        // Name and parameters are complete before the first channel is served, so a fault in
        // building them leaves no channel with half a report.
        const std::string& name = BICatalogue::Name(evtType);
        const Json parameters = BICatalogue::Parameters(evtType, param);
        for (const QKEventType channel : kChannels) QKSDK::Instance().TraceEvent(channel, name, parameters);
    });
}

int BISDKMgr::GetTime(float startTime) {
    // Dividing, dropping the fraction and multiplying again gives steps of ten: 42 seconds become
    // 4.2, then 4, then 40.
    return Saturate::Multiply(Saturate::ToInt((Time::Now() - startTime) / kDurationStep), kDurationStep);
}

}  // namespace yard
