// The building world's shared materials: for each path the loaded one and one working copy.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace yard {

class Material;

namespace MaterialDefine {
inline constexpr std::string_view UIGray = "building/ui/mat/image_gray";
inline constexpr std::string_view UIGrayFill = "building/ui/mat/image_grayFill";
inline constexpr std::string_view goldenBrikeMat = "building/model/mat/golden_brike";
inline constexpr std::string_view UIGuide = "building/ui/mat/guide";
}  // namespace MaterialDefine

class MaterialManager : public Tracked {
public:
    /// The working copy, which every caller shares; null when the material is missing.
    std::shared_ptr<Material> GetMaterial(std::string_view relativeFile);
    std::shared_ptr<Material> GetMaterialOriginal(std::string_view relativeFile);
    /// The copies are shared, so there is nothing to take back.
    void RecycleMaterial(const std::shared_ptr<Material>&) {}
    void Release();

private:
    struct MaterialItem {
        std::shared_ptr<Material> copy;
        std::shared_ptr<Material> original;
    };

    MaterialItem& _Item(std::string_view relativeFile);

    std::map<std::string, MaterialItem> m_dicMatItem;
};

}  // namespace yard
