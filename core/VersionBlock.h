// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// The program's version block, which the build links into the executable's
// ELF section SectionName, and the reading of its FileVersion.
//
// The block is a tree of nodes. Each node is its length, its value's length
// and its type (16-bit little-endian words), a zero-terminated UTF-16LE key,
// padding to Alignment, the value, padding, then the child nodes. The length
// counts the node with its children; the value's length counts UTF-16 units
// for a text and bytes otherwise. Alignment is measured from the block's
// start. The root holds a StringFileInfo node with one table of texts per
// translation, named by its language and code page as 8 hexadecimal digits,
// and a VarFileInfo node whose Translation lists the translations as pairs
// of 16-bit words, language first.
namespace versionblock
{

inline constexpr char SectionName[] = ".pasyans_version";
// A node's length is 16-bit, so a larger section is not a block of ours.
inline constexpr std::size_t MaxSectionSize = 64 * 1024;
inline constexpr std::size_t MaxNodeLength = 0xFFFF;
inline constexpr std::size_t Alignment = 4;
inline constexpr std::uint16_t BinaryType = 0;
inline constexpr std::uint16_t TextType = 1;

inline constexpr char RootKey[] = "VS_VERSION_INFO";
inline constexpr char StringFileInfoKey[] = "StringFileInfo";
inline constexpr char VarFileInfoKey[] = "VarFileInfo";
inline constexpr char TranslationKey[] = "Translation";
inline constexpr char FileVersionKey[] = "FileVersion";

// The FileVersion text, in UTF-8, of the block's first translation. Nothing
// if there is no translation, or its table has no FileVersion (another
// table's does not count), or the block is damaged on the way. Keys match
// without regard to ASCII case; bytes after the root, a section's padding,
// are left alone.
std::optional<std::string> FileVersionIn(std::span<const unsigned char> block);

} // namespace versionblock

// The FileVersion of the program file at path, read from its version block;
// nothing if the file cannot be read or has none.
std::optional<std::string> FileVersion(const char* path);
