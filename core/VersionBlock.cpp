// SPDX-License-Identifier: MIT
#include "core/VersionBlock.h"

#include "core/ElfSection.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

// A block comes from a file that may be short, damaged or hostile: every
// length and offset is checked before it is used, and every walk advances by
// at least one node.

namespace versionblock
{
namespace
{

constexpr std::size_t NodeHeaderSize = 6; // length, value length, type; the key follows

std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::size_t align(std::size_t offset)
{
    return (offset + Alignment - 1) & ~(Alignment - 1);
}

// Offsets from the block's start.
struct Node {
    std::size_t end;
    std::size_t keyStart;
    std::size_t keyUnits;
    std::size_t valueStart;
    std::size_t valueBytes;
    std::size_t childrenStart;
};

// The node at offset at, which must end by limit.
std::optional<Node> nodeAt(std::span<const unsigned char> block, std::size_t at, std::size_t limit)
{
    const unsigned char* raw = block.data();
    if (at > limit || limit - at < NodeHeaderSize)
        return std::nullopt;
    const std::size_t length = le16(raw + at);
    // A length below the header would let a walk stand still.
    if (length < NodeHeaderSize || length > limit - at)
        return std::nullopt;
    Node n{};
    n.end = at + length;
    n.keyStart = at + NodeHeaderSize;
    std::size_t p = n.keyStart;
    for (;; p += 2) {
        if (n.end - p < 2)
            return std::nullopt; // the key has no terminator inside the node
        if (le16(raw + p) == 0)
            break;
    }
    n.keyUnits = (p - n.keyStart) / 2;
    const std::size_t valueLength = le16(raw + at + 2);
    n.valueBytes = le16(raw + at + 4) == TextType ? 2 * valueLength : valueLength;
    n.valueStart = align(p + 2);
    if (n.valueBytes == 0)
        n.valueStart = std::min(n.valueStart, n.end);
    else if (n.valueStart > n.end || n.valueBytes > n.end - n.valueStart)
        return std::nullopt;
    n.childrenStart = align(n.valueStart + n.valueBytes);
    return n;
}

bool keyIs(std::span<const unsigned char> block, const Node& node, std::string_view key)
{
    const auto lower = [](unsigned c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    if (node.keyUnits != key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const unsigned unit = le16(block.data() + node.keyStart + 2 * i);
        if (unit >= 0x80 || lower(unit) != lower(static_cast<unsigned char>(key[i])))
            return false;
    }
    return true;
}

std::optional<Node> child(std::span<const unsigned char> block, const std::optional<Node>& parent,
                          std::string_view key)
{
    if (!parent)
        return std::nullopt;
    for (std::size_t at = parent->childrenStart; at < parent->end;) {
        const auto node = nodeAt(block, at, parent->end);
        if (!node)
            return std::nullopt; // a damaged child hides the rest of its siblings
        if (keyIs(block, *node, key))
            return node;
        at = align(node->end);
    }
    return std::nullopt;
}

// A UTF-16LE text up to its first zero unit, in UTF-8; an unpaired surrogate
// becomes U+FFFD.
std::string utf8(const unsigned char* text, std::size_t units)
{
    std::string out;
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t cp = le16(text + 2 * i);
        if (cp == 0)
            break;
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = le16(text + 2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        const auto put = [&](std::uint32_t byte) { out.push_back(static_cast<char>(byte)); };
        if (cp < 0x80) {
            put(cp);
        } else if (cp < 0x800) {
            put(0xC0 | (cp >> 6));
            put(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            put(0xE0 | (cp >> 12));
            put(0x80 | ((cp >> 6) & 0x3F));
            put(0x80 | (cp & 0x3F));
        } else {
            put(0xF0 | (cp >> 18));
            put(0x80 | ((cp >> 12) & 0x3F));
            put(0x80 | ((cp >> 6) & 0x3F));
            put(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace

std::optional<std::string> FileVersionIn(std::span<const unsigned char> block)
{
    auto root = nodeAt(block, 0, block.size());
    if (root && !keyIs(block, *root, RootKey))
        root.reset();
    const auto translation = child(block, child(block, root, VarFileInfoKey), TranslationKey);
    if (!translation || translation->valueBytes < 4)
        return std::nullopt;
    // Only the first pair counts: language, then code page.
    const unsigned char* pair = block.data() + translation->valueStart;
    char table[9];
    std::snprintf(table, sizeof table, "%04X%04X", le16(pair), le16(pair + 2));
    const auto strings = child(block, root, StringFileInfoKey);
    const auto version = child(block, child(block, strings, table), FileVersionKey);
    if (!version)
        return std::nullopt;
    return utf8(block.data() + version->valueStart, version->valueBytes / 2);
}

} // namespace versionblock

std::optional<std::string> FileVersion(const char* path)
{
    return versionblock::FileVersionIn(
        elf::Section(path, versionblock::SectionName, versionblock::MaxSectionSize));
}
