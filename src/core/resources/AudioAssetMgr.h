// The game's sounds by name, each loaded once.
#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <memory>
#include <string_view>

#include "core/access/Singleton.h"

namespace yard {

class AudioClip;

BOOST_DEFINE_ENUM_CLASS(AudioAssetName, None, BallComb1, BallComb2, BallComb3, BallComb4, BallComb5, BallComb6,
                        BallComb7, BallPass, BallProp, BuildiingBGM, HexPass, Hammer, UIButton, Coin, LevelUp, Fly,
                        Broken)

class AudioAssetMgr : public Singleton<AudioAssetMgr> {
public:
    static constexpr std::string_view kBuildingMusicPath = "building/audio/bgm";

    /// Null, after an error entry, when there is no such clip.
    std::shared_ptr<AudioClip> GetAudioClip(AudioAssetName assetName);

private:
    std::map<AudioAssetName, std::shared_ptr<AudioClip>> m_dicSoundAsset;
};

}  // namespace yard
