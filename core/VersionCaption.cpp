// SPDX-License-Identifier: MIT
#include "core/VersionCaption.h"

#include "core/VersionInfo.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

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
    FixedBlock(const FixedBlock&) = delete;
    FixedBlock& operator=(const FixedBlock&) = delete;
    void* get() const { return m_block; }

private:
    void* m_block;
};

} // namespace

std::string VersionCaption(const std::string& exePath)
{
    const std::string prefix = "Версия ";
    std::uint32_t handle = 0;
    const std::uint32_t size = GetFileVersionInfoSizeA(exePath.c_str(), &handle);
    if (size == 0)
        return {};
    FixedBlock block(size);
    if (!block.get() || GetFileVersionInfoA(exePath.c_str(), handle, size, block.get()) == 0)
        return {};

    void* value = nullptr;
    std::uint32_t length = 0;
    if (VerQueryValueA(block.get(), "\\VarFileInfo\\Translation", &value, &length) == 0 ||
        length < 4)
        return {};
    // Only the first pair counts: language first, code page second.
    std::uint16_t pair[2];
    std::memcpy(pair, value, sizeof pair);
    const std::uint32_t table = (std::uint32_t{pair[0]} << 16) | pair[1];
    char path[64];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\%08X\\FileVersion", table);

    if (VerQueryValueA(block.get(), path, &value, &length) == 0 || !value)
        return {};
    return prefix + static_cast<const char*>(value);
}
