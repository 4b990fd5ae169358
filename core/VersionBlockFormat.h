// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

// The layout of the program's version-information block, shared by the
// reader in core/ and the writer in tools/ so that the two cannot drift.
//
// The block is a tree of nodes. Each node is wLength, wValueLength and wType
// (16-bit little-endian words), a zero-terminated UTF-16LE key, padding to
// Alignment, the value, padding, then the child nodes. wLength counts the
// node with its children; wValueLength counts UTF-16 units for a text value
// and bytes for a binary one. Alignment is measured from the block's start.
namespace versionblock
{

// The ELF section the block is linked into.
inline constexpr char SectionName[] = ".pasyans_version";
// A node's length is 16-bit, so a larger section is not a block of ours.
inline constexpr std::size_t MaxSectionSize = 64 * 1024;

// The node header.
inline constexpr std::size_t LengthAt = 0;
inline constexpr std::size_t ValueLengthAt = 2;
inline constexpr std::size_t TypeAt = 4;
inline constexpr std::size_t NodeHeaderSize = 6; // the key follows
inline constexpr std::uint16_t BinaryType = 0;
inline constexpr std::uint16_t TextType = 1;
inline constexpr std::size_t MaxNodeLength = 0xFFFF;
inline constexpr std::size_t Alignment = 4;

// The keys of the tree's fixed nodes.
inline constexpr char RootKey[] = "VS_VERSION_INFO";
inline constexpr char StringFileInfoKey[] = "StringFileInfo";
inline constexpr char VarFileInfoKey[] = "VarFileInfo";
inline constexpr char TranslationKey[] = "Translation";

// The root's value: the fixed file information, thirteen 32-bit words that
// start with the signature.
inline constexpr std::size_t FixedInfoSize = 52;
inline constexpr std::uint32_t FixedSignature = 0xFEEF04BD;
inline constexpr std::uint32_t FixedStructVersion = 0x00010000;
inline constexpr std::uint32_t FixedFlagsMask = 0x3F;
inline constexpr std::uint32_t FixedOsUnknown = 0;
inline constexpr std::uint32_t FixedTypeApplication = 1;

} // namespace versionblock
