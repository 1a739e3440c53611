/*
 * Mounts a small tmpfs over a temporary folder, fills it through one filler file and remounts it
 * to change whether it can be written.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace yard {
namespace {

constexpr const char* kOptions = "size=1m,mode=0755";

}  // namespace

SmallDisk::SmallDisk() {
    m_isMounted = mount("tmpfs", Path().c_str(), "tmpfs", 0, kOptions) == 0;
}

SmallDisk::~SmallDisk() {
    // Detaching works even while files are open, and it comes before m_folder's destructor removes
    // the folder underneath.
    if (m_isMounted) umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
    const int descriptor = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error("cannot fill the disk");
    const std::vector<char> block(4096, 'x');
    // Smaller and smaller, down to the last byte.
    for (std::size_t size = block.size(); size > 0;) {
        // A refused write halves the size, from 4096 down to 1; a refused single byte makes it 0
        // and ends the loop.
        if (write(descriptor, block.data(), size) < 0) size /= 2;
    }
    close(descriptor);
}

void SmallDisk::Free() {
    std::filesystem::remove(Filler());
}

void SmallDisk::SetReadOnly(bool isReadOnly) {
    const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
    if (mount(nullptr, Path().c_str(), nullptr, flags, kOptions) != 0) throw std::runtime_error("cannot remount");
}

}  // namespace yard
