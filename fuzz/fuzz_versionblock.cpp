// SPDX-License-Identifier: MIT
// Fuzzes the version reader: the input is read as a bare version block, and
// as a whole program file through the section finder.
#include "core/VersionBlock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace
{

// A UTF-8 text is at most three bytes for each two of the UTF-16 it came from.
void checkFits(const std::optional<std::string>& version, std::size_t size)
{
    if (version && 2 * version->size() > 3 * size)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    checkFits(versionblock::FileVersionIn({data, size}), size);

    static const int fd = memfd_create("pasyans-fuzz", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    checkFits(FileVersion(path.c_str()), size);
    return 0;
}
