// SPDX-License-Identifier: MIT
#include "core/VersionCaption.h"

#include "core/VersionInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{

// Releases the version block on every way out of the lookup.
class FixedBlock
{
public:
    explicit FixedBlock(std::uint32_t size) : m_block(GlobalAlloc(GMEM_FIXED, size)) {}
    ~FixedBlock()
    {
        if (m_block)
            GlobalFree(m_block);
    }
    // A copy would hold the same pointer, and both destructors would free it.
    FixedBlock(const FixedBlock&) = delete;
    FixedBlock& operator=(const FixedBlock&) = delete;
    void* get() const { return m_block; }

private:
    void* m_block;
};

} // namespace

std::optional<std::string> FileVersionInBlock(const void* block)
{
    void* value = nullptr;
    std::uint32_t length = 0;
    // Two 16-bit words are copied out below, so a value under 4 bytes counts as no translation.
    if (VerQueryValueA(block, "\\VarFileInfo\\Translation", &value, &length) == 0 || length < 4)
        return std::nullopt;
    // Only the first pair counts: language first, code page second.
    std::uint16_t pair[2];
    std::memcpy(pair, value, sizeof pair);
    // Language 0x0419 with code page 0x04B0 gives 0x041904B0, and %08X then keeps the leading zero
    // that the table's name needs.
    const std::uint32_t table = (std::uint32_t{pair[0]} << 16) | pair[1];
    char path[64];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%08X\\FileVersion", table);
    if (VerQueryValueA(block, path, &value, &length) == 0 || !value)
        return std::nullopt;
    // Copied up to the first zero byte, because the text may lie inside the block, which
    // FileVersionOf releases as it returns.
    return std::string(static_cast<const char*>(value));
}

std::optional<std::string> FileVersionOf(const std::string& path)
{
    std::uint32_t handle = 0;
    const std::uint32_t size = GetFileVersionInfoSizeA(path.c_str(), &handle);
    if (size == 0)
        return std::nullopt;
    FixedBlock block(size);
    if (!block.get() || GetFileVersionInfoA(path.c_str(), handle, size, block.get()) == 0)
        return std::nullopt;
    return FileVersionInBlock(block.get());
}

std::string RunningProgramFile(const std::string& fallbackPath)
{
    static constexpr char SelfImage[] = "/proc/self/exe";
    // The open only probes that the link is readable: the descriptor is closed at once and the
    // link's own path is returned, for the lookup to open again.
    const int fd = ::open(SelfImage, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fallbackPath;
    ::close(fd);
    return SelfImage;
}

std::string VersionCaption(const std::string& exePath)
{
    const std::optional<std::string> version = FileVersionOf(exePath);
    return version ? "Версия " + *version : std::string();
}
