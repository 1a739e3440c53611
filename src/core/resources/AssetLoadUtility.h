// The naming rules of packaged asset files.
#pragma once

#include <string>
#include <string_view>

namespace yard::AssetLoadUtility {

inline constexpr std::string_view manifestAssetBundle = "assetbundles";
inline constexpr std::string_view manifestAssetName = "manifest";
inline constexpr std::string_view relativeAssetDirWithSlash = "assets/";
inline constexpr std::string_view kPackageExtension = ".pack";

std::string RelativeFileToAssetBundleName(std::string_view relativeFile);
std::string ResourcesRelativeFileToAssetBundleName(std::string_view relativeFile);
std::string RelativeFileToAssetName(std::string_view relativeFile, std::string_view ext);
/// Lower case and forward slashes, in place.
std::string& NormalizePath(std::string& path);

}  // namespace yard::AssetLoadUtility
