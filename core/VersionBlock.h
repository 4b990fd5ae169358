// SPDX-License-Identifier: MIT
#pragma once

#include "core/VersionBlockFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Reads the program's version-information block. A raw block, as linked into
// the executable, is copied into a filled block that the caller owns; values
// are then looked up in the filled block by a path of keys.
namespace versionblock
{

// The raw block (the root node, trailing section padding cut off) of an ELF
// image held in memory or in a file; empty if none.
std::vector<unsigned char> BlockFromElfImage(const unsigned char* data, std::size_t size);
std::vector<unsigned char> BlockFromElfFile(const char* path);

// The length of a well-formed root node at the start of raw, or 0.
std::size_t RootLength(const unsigned char* raw, std::size_t size);

// The size of the filled block for a raw block of rawSize bytes (0 if there
// can be none), and the filling; FillBlock fails if raw has no well-formed
// root or the block is too small.
std::uint32_t FilledSize(std::size_t rawSize);
bool FillBlock(const unsigned char* raw, std::size_t rawSize, void* block, std::size_t size);

// A value found in a filled block: it points into the block.
struct Value {
    void* data;
    std::uint32_t length;
};

// Looks a value up in a filled block. path is keys separated by
// backslashes, matched without regard to ASCII case:
//   ""                                 the fixed file information
//   "VarFileInfo\Translation"          pairs of 16-bit words, language then
//                                      code page; length in bytes
//   "StringFileInfo\<table>\<key>"     a zero-terminated UTF-8 text; length
//                                      counts its bytes with the terminator
// Empty keys (leading, doubled or trailing backslashes) are skipped. A text
// is converted to UTF-8 inside the block, so every text handed out stays
// valid while the block lives.
std::optional<Value> Query(void* block, std::string_view path);

} // namespace versionblock
