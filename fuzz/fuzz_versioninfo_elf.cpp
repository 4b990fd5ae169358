// SPDX-License-Identifier: MIT
// Fuzzes the ELF reader: the input is a whole file, read both from memory
// and, through a memory-backed file, by the calls the game makes; the two
// must agree.
#include "FuzzQueries.h"

#include <sys/mman.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace
{

std::string fileFor(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::vector<unsigned char> raw = versionblock::BlockFromElfImage(data, size);
    if (raw.size() > versionblock::MaxSectionSize)
        std::abort();
    QueryAll(raw.data(), raw.size());

    static const int fd = memfd_create("pasyans-fuzz", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        return 0;
    static const std::string path = fileFor(fd);
    if (GetFileVersionInfoSizeA(path.c_str(), nullptr) != versionblock::FilledSize(raw.size()))
        std::abort();
    // The dialog's lookup from the file finds what the block in memory holds.
    std::optional<std::string> inMemory;
    if (const std::uint32_t filled = versionblock::FilledSize(raw.size())) {
        std::vector<unsigned char> block(filled);
        if (versionblock::FillBlock(raw.data(), raw.size(), block.data(), block.size()))
            inMemory = FileVersionInBlock(block.data());
    }
    if (FileVersionOf(path) != inMemory)
        std::abort();
    return 0;
}
