// SPDX-License-Identifier: MIT
#pragma once

#include "core/VersionBlock.h"
#include "core/VersionCaption.h"
#include "core/VersionInfo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Fills a block from raw bytes and asks it everything the game and the
// tests ask, checking that every answer lies inside the block.
inline void QueryAll(const unsigned char* raw, std::size_t rawSize)
{
    const std::uint32_t size = versionblock::FilledSize(rawSize);
    if (size == 0)
        return;
    std::vector<unsigned char> block(size);
    if (!versionblock::FillBlock(raw, rawSize, block.data(), block.size()))
        return;
    const unsigned char* begin = block.data();
    const unsigned char* end = begin + block.size();

    auto ask = [&](const char* path, bool text) -> const unsigned char* {
        void* value = nullptr;
        std::uint32_t length = 0;
        if (!VerQueryValueA(block.data(), path, &value, &length))
            return nullptr;
        const auto* p = static_cast<const unsigned char*>(value);
        if (p < begin || length > static_cast<std::size_t>(end - p))
            std::abort();
        if (text && (length == 0 || std::strlen(reinterpret_cast<const char*>(p)) != length - 1))
            std::abort();
        return p;
    };

    ask("\\", false);
    ask("\\StringFileInfo\\041904E3\\FileVersion", true);
    ask("\\StringFileInfo\\041904E3\\ProductName", true);
    ask("\\StringFileInfo\\041904E3", true);
    ask("\\StringFileInfo\\041904E3\\FileVersion\\Deeper", true);
    ask("\\VarFileInfo", false);

    // The About dialog's own lookup.
    if (const auto version = FileVersionInBlock(block.data()))
        if (version->size() + 1 > block.size())
            std::abort();
}
