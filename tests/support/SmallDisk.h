// A disk of its own for a save folder, which can be filled or made read-only for real: root writes past the rights
// on a folder, but not past a full or read-only disk.
#pragma once

#include <filesystem>

#include "support/TestApp.h"

namespace yard {

class SmallDisk {
public:
    /// Mounts an empty disk of a megabyte, unless this process may not mount.
    SmallDisk();
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// False where mounting is not allowed; nothing else may be used then.
    bool IsMounted() const { return m_isMounted; }
    const std::filesystem::path& Path() const { return m_folder.Path(); }

    /// Takes up every byte left.
    void Fill();
    /// Gives back what `Fill` took.
    void Free();
    void SetReadOnly(bool isReadOnly);

private:
    std::filesystem::path Filler() const { return Path() / "filler"; }

    TempDir m_folder;
    bool m_isMounted = false;
};

}  // namespace yard
