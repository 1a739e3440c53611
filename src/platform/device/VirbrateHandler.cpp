/*
 * Hands requests to one shared `AndroidVirbrate`. The player's setting is asked at each request,
 * so a change counts from the next one on, while `Init` and `Dispose` run whatever the setting is.
 */
#include "platform/device/VirbrateHandler.h"

#include "engine/system/Service.h"
#include "gamedata/GameDataMgr.h"
#include "platform/device/AndroidVirbrate.h"

namespace yard::VirbrateHandler {

void Init() {
    Service<AndroidVirbrate>().Init();
}

void ShortVirbrate() {
    if (GameDataMgr::instance().CanVirbrate()) Service<AndroidVirbrate>().ShortVirbrate();
}

void MidVirbrate() {
    if (GameDataMgr::instance().CanVirbrate()) Service<AndroidVirbrate>().MidVirbrate();
}

void LongVirbrate() {
    if (GameDataMgr::instance().CanVirbrate()) Service<AndroidVirbrate>().LongVirbrate();
}

void Dispose() {
    Service<AndroidVirbrate>().Dispose();
}

}  // namespace yard::VirbrateHandler
