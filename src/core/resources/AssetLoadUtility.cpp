/*
 * Derives package and asset names from relative paths by joining prefix, path and extension, and
 * normalises the text where the name needs it.
 */
#include "core/resources/AssetLoadUtility.h"

#include <fmt/format.h>

#include "core/helpers/StringEx.h"

namespace yard::AssetLoadUtility {
namespace {

constexpr std::string_view kResourcesDir = "assets/resources/";

bool IsInAssetDir(std::string_view relativeFile) {
    return StringEx::CustomStartsWith(relativeFile, relativeAssetDirWithSlash);
}

std::string PackageName(std::string_view folder, std::string_view file) {
    std::string name = fmt::format("{}{}{}", folder, file, kPackageExtension);
    return StringEx::Replace2(StringEx::ToLower2(name), ' ', '_');
}

}  // namespace

std::string RelativeFileToAssetBundleName(std::string_view relativeFile) {
    const std::size_t dot = relativeFile.rfind('.');
    // The last dot cuts the extension, so "UI/Main Menu.prefab" gives "ui/main_menu.pack". Without
    // a dot, rfind returns npos and substr keeps the whole path.
    return PackageName({}, dot == 0 ? relativeFile : relativeFile.substr(0, dot));
}

std::string ResourcesRelativeFileToAssetBundleName(std::string_view relativeFile) {
    // Here an extension stays: "ui/Icon.png" gives "assets/resources/ui/icon.png.pack".
    return PackageName(IsInAssetDir(relativeFile) ? "" : kResourcesDir, relativeFile);
}

std::string RelativeFileToAssetName(std::string_view relativeFile, std::string_view ext) {
    if (IsInAssetDir(relativeFile)) return StringEx::ToLowerEx(fmt::format("{}{}", relativeFile, ext));
    return fmt::format("{}{}{}", kResourcesDir, relativeFile, ext);
}

std::string& NormalizePath(std::string& path) {
    return StringEx::Replace2(StringEx::ToLower2(path), '\\', '/');
}

}  // namespace yard::AssetLoadUtility
