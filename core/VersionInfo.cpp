// SPDX-License-Identifier: MIT
#include "core/VersionInfo.h"

#include "core/VersionBlock.h"

#include <cstdlib>
#include <vector>

std::uint32_t GetFileVersionInfoSizeA(const char* path, std::uint32_t* handle)
{
    if (handle != nullptr)
        *handle = 0;
    return versionblock::FilledSize(versionblock::BlockFromElfFile(path).size());
}

int GetFileVersionInfoA(const char* path, std::uint32_t /*handle*/, std::uint32_t size, void* block)
{
    if (block == nullptr)
        return 0;
    const std::vector<unsigned char> raw = versionblock::BlockFromElfFile(path);
    return versionblock::FillBlock(raw.data(), raw.size(), block, size) ? 1 : 0;
}

int VerQueryValueA(const void* block, const char* subBlock, void** buffer, std::uint32_t* length)
{
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr)
        return 0;
    // The platform's call takes the block as const, but it is the caller's
    // memory from GetFileVersionInfoA, where texts are converted for handing
    // out.
    const auto value = versionblock::Query(const_cast<void*>(block), subBlock);
    if (!value)
        return 0;
    *buffer = value->data;
    *length = value->length;
    return 1;
}

void* GlobalAlloc(std::uint32_t flags, std::size_t bytes)
{
    // malloc(0) may give nullptr, which callers would take for failure.
    const std::size_t n = bytes == 0 ? 1 : bytes;
    return (flags & GMEM_ZEROINIT) != 0 ? std::calloc(n, 1) : std::malloc(n);
}

void* GlobalFree(void* block)
{
    std::free(block);
    return nullptr;
}
