// SPDX-License-Identifier: MIT
#include "tools/VersionBlockWriter.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace versionblock
{
namespace
{

void put16(std::vector<unsigned char>& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void set16(std::vector<unsigned char>& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<unsigned char>(v & 0xFF);
    out[at + 1] = static_cast<unsigned char>(v >> 8);
}

void pad(std::vector<unsigned char>& out)
{
    while (out.size() % Alignment != 0)
        out.push_back(0);
}

// Offsets inside a block are aligned relative to the block's start, so a
// node is always written into the buffer that holds the whole block.
void serializeInto(std::vector<unsigned char>& out, const Node& node)
{
    const std::size_t start = out.size();
    put16(out, 0); // wLength, known at the end
    put16(out, node.valueLength);
    put16(out, node.text ? TextType : BinaryType);
    for (char16_t c : node.key)
        put16(out, static_cast<std::uint16_t>(c));
    put16(out, 0);
    pad(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const Node& child : node.children) {
        pad(out);
        serializeInto(out, child);
    }
    const std::size_t length = out.size() - start;
    if (length > MaxNodeLength)
        throw std::length_error("version node too long");
    set16(out, start, static_cast<std::uint16_t>(length));
}

} // namespace

std::optional<Version> ParseVersion(std::string_view text)
{
    Version v;
    std::size_t part = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        if (part == 4)
            return std::nullopt;
        unsigned value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc() || next == p || value > 0xFFFF)
            return std::nullopt;
        v.part[part++] = static_cast<std::uint16_t>(value);
        p = next;
        if (p == end)
            return v;
        if (*p != '.')
            return std::nullopt;
        ++p;
    }
}

std::string ToString(const Version& version)
{
    return std::to_string(version.part[0]) + '.' + std::to_string(version.part[1]) + '.' +
           std::to_string(version.part[2]) + '.' + std::to_string(version.part[3]);
}

std::u16string Utf8ToUtf16(std::string_view text)
{
    std::u16string out;
    std::size_t i = 0;
    auto cont = [&](std::size_t at) -> std::uint32_t {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            throw std::invalid_argument("malformed UTF-8");
        return static_cast<unsigned char>(text[at]) & 0x3F;
    };
    while (i < text.size()) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0;
        std::size_t n = 0;
        if (b < 0x80) {
            cp = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = ((b & 0x1Fu) << 6) | cont(i + 1);
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = ((b & 0x0Fu) << 12) | (cont(i + 1) << 6) | cont(i + 2);
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = ((b & 0x07u) << 18) | (cont(i + 1) << 12) | (cont(i + 2) << 6) | cont(i + 3);
            n = 4;
        } else {
            throw std::invalid_argument("malformed UTF-8");
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            throw std::invalid_argument("malformed UTF-8");
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += n;
    }
    return out;
}

std::string TableKey(Translation translation)
{
    char buf[9];
    std::snprintf(buf, sizeof buf, "%04X%04X", translation.language, translation.codePage);
    return buf;
}

Node TextNode(std::string_view key, std::string_view value)
{
    Node node;
    node.key = Utf8ToUtf16(key);
    node.text = true;
    const std::u16string units = Utf8ToUtf16(value);
    for (char16_t c : units)
        put16(node.value, static_cast<std::uint16_t>(c));
    put16(node.value, 0);
    if (units.size() + 1 > MaxNodeLength)
        throw std::length_error("version string too long");
    node.valueLength = static_cast<std::uint16_t>(units.size() + 1);
    return node;
}

Node BinaryNode(std::string_view key, std::vector<unsigned char> value)
{
    Node node;
    node.key = Utf8ToUtf16(key);
    if (value.size() > MaxNodeLength)
        throw std::length_error("version value too long");
    node.valueLength = static_cast<std::uint16_t>(value.size());
    node.value = std::move(value);
    return node;
}

Node GroupNode(std::string_view key, std::vector<Node> children)
{
    Node node;
    node.key = Utf8ToUtf16(key);
    node.text = true;
    node.children = std::move(children);
    return node;
}

std::vector<unsigned char> FixedFileInfo(const Version& file, const Version& product)
{
    auto high = [](const Version& v) { return (std::uint32_t{v.part[0]} << 16) | v.part[1]; };
    auto low = [](const Version& v) { return (std::uint32_t{v.part[2]} << 16) | v.part[3]; };
    std::vector<unsigned char> out;
    put32(out, FixedSignature);
    put32(out, FixedStructVersion);
    put32(out, high(file));
    put32(out, low(file));
    put32(out, high(product));
    put32(out, low(product));
    put32(out, FixedFlagsMask);
    put32(out, 0); // flags: a release build
    // No operating-system code means anything on Linux, so the block claims none.
    put32(out, FixedOsUnknown);
    put32(out, FixedTypeApplication);
    put32(out, 0); // subtype
    put32(out, 0); // date, high
    put32(out, 0); // date, low
    return out;
}

Node VersionTree(const Version& version, const std::vector<StringTable>& tables,
                 const std::vector<Translation>& translations)
{
    Node root = BinaryNode(RootKey, FixedFileInfo(version, version));

    std::vector<Node> tableNodes;
    for (const StringTable& table : tables) {
        std::vector<Node> strings;
        for (const auto& [key, value] : table.strings)
            strings.push_back(TextNode(key, value));
        tableNodes.push_back(GroupNode(TableKey(table.translation), std::move(strings)));
    }
    root.children.push_back(GroupNode(StringFileInfoKey, std::move(tableNodes)));

    std::vector<unsigned char> pairs;
    for (const Translation& t : translations) {
        put16(pairs, t.language);
        put16(pairs, t.codePage);
    }
    root.children.push_back(
        GroupNode(VarFileInfoKey, {BinaryNode(TranslationKey, std::move(pairs))}));
    return root;
}

std::vector<unsigned char> Serialize(const Node& node)
{
    std::vector<unsigned char> out;
    serializeInto(out, node);
    return out;
}

} // namespace versionblock
