/*
 * Maps each sound name to a fixed resource path and loads the clip on its first request. Later
 * requests share the clip held in the map. A name without a path and a clip that cannot be loaded
 * both end in a log entry and a null result.
 */
#include "core/resources/AudioAssetMgr.h"

#include "core/helpers/EnumName.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/system/Log.h"

namespace yard {
namespace {

std::string_view PathOf(AudioAssetName name) {
    using enum AudioAssetName;
    switch (name) {
        // Leaves the switch and so gets the empty path, which GetAudioClip treats as unregistered.
        case None: break;
        case BallComb1: return "Common/Sound/combo_1";
        case BallComb2: return "Common/Sound/combo_2";
        case BallComb3: return "Common/Sound/combo_3";
        case BallComb4: return "Common/Sound/combo_4";
        case BallComb5: return "Common/Sound/combo_5";
        case BallComb6: return "Common/Sound/combo_6";
        case BallComb7: return "Common/Sound/combo_7";
        case BallPass: return "Common/Sound/2048ballpass";
        case BallProp: return "Common/Sound/2048prop";
        case BuildiingBGM: return AudioAssetMgr::kBuildingMusicPath;
        case HexPass: return "Common/Sound/hexpass";
        case Hammer: return "Common/Sound/hammer";
        case UIButton: return "Common/Sound/ui_button";
        case Coin: return "Common/Sound/coin";
        case LevelUp: return "Common/Sound/levelup";
        case Fly: return "Common/Sound/fly";
        case Broken: return "Common/Sound/broken";
    }
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> AudioAssetMgr::GetAudioClip(AudioAssetName assetName) {
    const std::string_view path = PathOf(assetName);
    if (path.empty()) {
        Log::Error("audio clip {} does not regist asset Path", EnumName(assetName));
        return nullptr;
    }
    // The reference points into the map, so the load below fills the entry itself. A failed load
    // leaves it null, and the next request for that name tries again.
    std::shared_ptr<AudioClip>& clip = m_dicSoundAsset[assetName];
    if (!clip) clip = Resources::Load<AudioClip>(path);
    if (!clip) Log::Error("can not find audio clip {} with asset Path {}", EnumName(assetName), path);
    return clip;
}

}  // namespace yard
