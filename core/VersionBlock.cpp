// SPDX-License-Identifier: MIT
#include "core/VersionBlock.h"

#include "core/ElfSection.h"

#include <algorithm>
#include <cstring>

// A block comes from a file that may be short, damaged or hostile: every
// length and offset is checked before it is used, and every walk advances by
// at least one node.

namespace versionblock
{
namespace
{

std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::size_t align(std::size_t offset)
{
    return (offset + Alignment - 1) & ~(Alignment - 1);
}

constexpr unsigned asciiLower(unsigned c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

bool sameAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(static_cast<unsigned char>(a[i])) !=
            asciiLower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Offsets are from the start of the block, which is where the format's
// alignment is measured from.
struct Node {
    std::size_t end;
    std::size_t keyStart;
    std::size_t keyUnits;
    std::size_t valueStart;
    std::size_t valueBytes;
    std::size_t childrenStart;
};

std::optional<Node> parseNode(const unsigned char* raw, std::size_t limit, std::size_t at)
{
    if (at > limit || limit - at < NodeHeaderSize)
        return std::nullopt;
    const std::size_t length = le16(raw + at + LengthAt);
    // A length below the header would let a walk stand still.
    if (length < NodeHeaderSize || length > limit - at)
        return std::nullopt;
    Node n{};
    n.end = at + length;
    const std::size_t valueLength = le16(raw + at + ValueLengthAt);
    const bool text = le16(raw + at + TypeAt) == TextType;
    n.keyStart = at + NodeHeaderSize;
    std::size_t p = n.keyStart;
    while (true) {
        if (n.end - p < 2)
            return std::nullopt; // the key has no terminator inside the node
        if (le16(raw + p) == 0)
            break;
        p += 2;
    }
    n.keyUnits = (p - n.keyStart) / 2;
    n.valueBytes = text ? valueLength * 2 : valueLength;
    n.valueStart = align(p + 2);
    if (n.valueBytes == 0) {
        n.valueStart = std::min(n.valueStart, n.end);
    } else if (n.valueStart > n.end || n.valueBytes > n.end - n.valueStart) {
        return std::nullopt;
    }
    n.childrenStart = align(n.valueStart + n.valueBytes);
    return n;
}

bool keyIs(const unsigned char* raw, const Node& node, std::string_view name)
{
    if (node.keyUnits != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint16_t unit = le16(raw + node.keyStart + 2 * i);
        if (unit >= 0x80 || asciiLower(unit) != asciiLower(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

std::optional<Node> findChild(const unsigned char* raw, const Node& parent, std::string_view name)
{
    std::size_t at = parent.childrenStart;
    while (at < parent.end) {
        const auto child = parseNode(raw, parent.end, at);
        if (!child)
            return std::nullopt; // a damaged child hides the rest of its siblings
        if (keyIs(raw, *child, name))
            return child;
        at = align(child->end);
    }
    return std::nullopt;
}

std::optional<Node> parseRoot(const unsigned char* raw, std::size_t size)
{
    auto root = parseNode(raw, size, 0);
    if (!root || !keyIs(raw, *root, RootKey))
        return std::nullopt;
    return root;
}

// The filled block:
//   header (magic, raw length) | raw block | text area
// Query can only hand out pointers into the caller's block, so the UTF-8 copy
// of a text value goes to the text area at twice the value's own offset in
// the raw block. A value of u UTF-16 units at offset o needs at most 3u + 1
// bytes and owns [2o, 2o + 4u) there; values never overlap in the raw block,
// so their copies never overlap either.
constexpr std::uint32_t BlockMagic = 0x31425650; // "PVB1"
constexpr std::size_t BlockHeaderSize = 8;

std::size_t textAreaSize(std::size_t rawSize)
{
    return 2 * rawSize + 1;
}

// Writes the value as UTF-8 (stopping at its first zero unit) into out,
// always terminated; returns the bytes written including the terminator.
std::size_t toUtf8(const unsigned char* value, std::size_t units, char* out, std::size_t room)
{
    std::size_t n = 0;
    auto fits = [&](std::size_t bytes) { return n + bytes + 1 <= room; };
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t cp = le16(value + 2 * i);
        if (cp == 0)
            break;
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units) {
            const std::uint32_t low = le16(value + 2 * (i + 1));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD; // an unpaired surrogate
        unsigned char bytes[4];
        std::size_t len;
        if (cp < 0x80) {
            bytes[0] = static_cast<unsigned char>(cp);
            len = 1;
        } else if (cp < 0x800) {
            bytes[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
            bytes[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            len = 2;
        } else if (cp < 0x10000) {
            bytes[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
            bytes[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            len = 3;
        } else {
            bytes[0] = static_cast<unsigned char>(0xF0 | (cp >> 18));
            bytes[1] = static_cast<unsigned char>(0x80 | ((cp >> 12) & 0x3F));
            bytes[2] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
            bytes[3] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            len = 4;
        }
        if (!fits(len))
            break;
        std::memcpy(out + n, bytes, len);
        n += len;
    }
    if (room == 0)
        return 0;
    out[n] = '\0';
    return n + 1;
}

} // namespace

std::vector<unsigned char> BlockFromElfImage(const unsigned char* data, std::size_t size)
{
    std::vector<unsigned char> raw = elf::SectionFromImage(data, size, SectionName, MaxSectionSize);
    // The section may carry padding after the block.
    raw.resize(RootLength(raw.data(), raw.size()));
    return raw;
}

std::vector<unsigned char> BlockFromElfFile(const char* path)
{
    std::vector<unsigned char> raw = elf::SectionFromFile(path, SectionName, MaxSectionSize);
    raw.resize(RootLength(raw.data(), raw.size()));
    return raw;
}

std::size_t RootLength(const unsigned char* raw, std::size_t size)
{
    if (raw == nullptr)
        return 0;
    const auto root = parseRoot(raw, size);
    return root ? root->end : 0;
}

std::uint32_t FilledSize(std::size_t rawSize)
{
    if (rawSize == 0 || rawSize > MaxNodeLength)
        return 0;
    return static_cast<std::uint32_t>(align(BlockHeaderSize + rawSize + textAreaSize(rawSize)));
}

bool FillBlock(const unsigned char* raw, std::size_t rawSize, void* block, std::size_t size)
{
    const std::size_t length = RootLength(raw, rawSize);
    if (length == 0 || block == nullptr || size < FilledSize(length))
        return false;
    auto* out = static_cast<unsigned char*>(block);
    const std::uint32_t header[2] = {BlockMagic, static_cast<std::uint32_t>(length)};
    std::memcpy(out, header, sizeof header);
    std::memcpy(out + BlockHeaderSize, raw, length);
    std::memset(out + BlockHeaderSize + length, 0, textAreaSize(length));
    return true;
}

std::optional<Value> Query(void* block, std::string_view path)
{
    if (block == nullptr)
        return std::nullopt;
    auto* base = static_cast<unsigned char*>(block);
    std::uint32_t header[2];
    std::memcpy(header, base, sizeof header);
    const std::size_t rawSize = header[1];
    if (header[0] != BlockMagic || rawSize == 0 || rawSize > MaxNodeLength)
        return std::nullopt;
    unsigned char* raw = base + BlockHeaderSize;
    auto node = parseRoot(raw, rawSize);
    if (!node || node->end != rawSize)
        return std::nullopt;

    std::size_t depth = 0;
    bool underStrings = false;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view name = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        if (name.empty())
            continue;
        if (depth++ == 0)
            underStrings = sameAscii(name, StringFileInfoKey);
        node = findChild(raw, *node, name);
        if (!node)
            return std::nullopt;
    }

    if (depth == 0) {
        // The root: only a genuine fixed file information is handed out.
        std::uint32_t signature;
        if (node->valueBytes < FixedInfoSize)
            return std::nullopt;
        std::memcpy(&signature, raw + node->valueStart, sizeof signature);
        if (signature != FixedSignature) // little-endian host, like the block
            return std::nullopt;
        return Value{raw + node->valueStart, static_cast<std::uint32_t>(node->valueBytes)};
    }
    if (!underStrings) {
        if (node->valueBytes == 0)
            return std::nullopt;
        return Value{raw + node->valueStart, static_cast<std::uint32_t>(node->valueBytes)};
    }

    char* area = reinterpret_cast<char*>(raw + rawSize);
    const std::size_t at = 2 * node->valueStart;
    const std::size_t units = node->valueBytes / 2;
    const std::size_t room =
        std::min(std::max<std::size_t>(4 * units, 1), textAreaSize(rawSize) - at);
    const std::size_t written = toUtf8(raw + node->valueStart, units, area + at, room);
    if (written == 0)
        return std::nullopt;
    return Value{area + at, static_cast<std::uint32_t>(written)};
}

} // namespace versionblock
