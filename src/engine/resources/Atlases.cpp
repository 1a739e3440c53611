/*
 * Turns each .atlas index under the art folder into makers in the resource store: one for the
 * picture, one for the atlas, and one for each sprite. The index is read at registration, because
 * the sprite paths come from it. A sprite's maker asks for the atlas, whose maker asks for the
 * texture, so the first sprite loaded pulls in the rest.
 */
#include "engine/resources/Atlases.h"

#include <fstream>
#include <iomanip>

#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/system/Files.h"

namespace yard {
namespace {

struct IndexEntry {
    std::string name;
    Vec2 corner;
    Vec2 size;
    float pixelsPerUnit;
    Vec4 border;
};

std::vector<IndexEntry> ReadIndex(const std::filesystem::path& file) {
    std::vector<IndexEntry> entries;
    std::ifstream index(file);
    // Reading ends at the first entry that does not parse in full; a file that fails to open gives
    // an empty list.
    for (IndexEntry e; index >> std::quoted(e.name) >> e.corner.x >> e.corner.y >> e.size.x >> e.size.y >>
                       e.pixelsPerUnit >> e.border.x >> e.border.y >> e.border.z >> e.border.w;) {
        entries.push_back(e);
    }
    return entries;
}

std::shared_ptr<SpriteAtlas> MakeAtlas(const TexturePtr& texture, const std::vector<IndexEntry>& entries) {
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const IndexEntry& entry : entries) {
        auto sprite = std::make_shared<Sprite>(texture, Rect{entry.corner, entry.corner + entry.size});
        sprite->name = entry.name;
        sprite->pixelsPerUnit = entry.pixelsPerUnit;
        sprite->border = entry.border;
        atlas->Add(sprite);
    }
    return atlas;
}

void RegisterAtlas(const std::string& path, std::filesystem::path file) {
    const std::vector<IndexEntry> entries = ReadIndex(file);
    // A resource of its own, so that sprites still in use and an atlas made again share one picture.
    Resources::Register<Texture>(path, [picture = file.replace_extension(".png")] {
        TexturePtr texture = Texture::LoadPng(picture);
        texture->hasMipmaps = true;
        return texture;
    });
    // Shares its path with the texture; the store tells the two apart by type.
    Resources::Register<SpriteAtlas>(path, [=] { return MakeAtlas(Resources::Require<Texture>(path), entries); });
    for (const IndexEntry& entry : entries) {
        Resources::Register<Sprite>(path + '/' + entry.name, [path, name = entry.name] {
            return Resources::Require<SpriteAtlas>(path)->GetSprite(name);
        });
    }
}

}  // namespace

void RegisterAtlases() {
    const std::filesystem::path art = Files::AssetDir() / "art";
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(art)) {
        // art/ui/icons.atlas is registered as "ui/icons", while `file` stays a full path, so that
        // the picture is looked for beside the index.
        if (file.extension() == ".atlas") RegisterAtlas(file.lexically_relative(art).replace_extension(), file);
    }
}

}  // namespace yard
