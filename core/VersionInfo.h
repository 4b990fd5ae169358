// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The program's version resource. On Linux the version-information block
// lives in the executable's ELF section ".pasyans_version", put there at
// build time; these calls find it by name and look values up inside it.

// The byte size GetFileVersionInfoA needs for the file's version block, or 0
// if the file has none or cannot be read. *handle (if given) is set to 0.
std::uint32_t GetFileVersionInfoSizeA(const char* path, std::uint32_t* handle);

// Fills block (size bytes, at least what GetFileVersionInfoSizeA said) with
// the file's version block. Nonzero on success; the handle is ignored.
int GetFileVersionInfoA(const char* path, std::uint32_t handle, std::uint32_t size, void* block);

// Finds a value in a block filled by GetFileVersionInfoA. subBlock is a path
// of backslash-separated keys, matched without regard to ASCII case:
//   "\\"                           the fixed file information (52 bytes)
//   "\\VarFileInfo\\Translation"   pairs of 16-bit words, language then code
//                                  page; *length is in bytes
//   "\\StringFileInfo\\<table>\\<key>"  a zero-terminated UTF-8 text; *length
//                                  counts its bytes including the terminator
// *buffer points into the block. Nonzero if found.
int VerQueryValueA(const void* block, const char* subBlock, void** buffer, std::uint32_t* length);

inline constexpr std::uint32_t GMEM_FIXED = 0x0000;
inline constexpr std::uint32_t GMEM_ZEROINIT = 0x0040;

// A fixed block of memory, released by GlobalFree; nullptr on failure.
void* GlobalAlloc(std::uint32_t flags, std::size_t bytes);
// Returns nullptr on success, as the platform's call does.
void* GlobalFree(void* block);

// The parts underneath, for the tests and the fuzzers.
namespace versioninfo
{

inline constexpr char kSectionName[] = ".pasyans_version";
// Larger sections are not version blocks of ours and are not read.
inline constexpr std::size_t kMaxSectionSize = 64 * 1024;

// The raw version block (the VS_VERSION_INFO node, trailing section padding
// cut off) of an ELF image held in memory or in a file; empty if none.
std::vector<unsigned char> BlockFromElfImage(const unsigned char* data, std::size_t size);
std::vector<unsigned char> BlockFromElfFile(const char* path);

// The length of a well-formed root node at the start of raw, or 0.
std::size_t RootLength(const unsigned char* raw, std::size_t size);

// The size GetFileVersionInfoA needs for a raw block of rawSize bytes, and
// the filling it does; FillBlock fails if raw has no well-formed root or
// the block is too small.
std::uint32_t FilledSize(std::size_t rawSize);
bool FillBlock(const unsigned char* raw, std::size_t rawSize, void* block, std::size_t size);

} // namespace versioninfo
