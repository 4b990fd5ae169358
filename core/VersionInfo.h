// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// The program's version resource, under the names of the platform calls the
// About dialog's lookup is written in. On Linux the version-information block
// lives in the executable's ELF section versionblock::SectionName, put there
// at build time; the work is done by core/VersionBlock.h.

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
