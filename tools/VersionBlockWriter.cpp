// SPDX-License-Identifier: MIT
#include "tools/VersionBlockWriter.h"

#include "core/VersionBlock.h"

#include <cstdio>
#include <stdexcept>

namespace versionblock
{
namespace
{

// Builds a version block in two stages. The node functions first assemble a tree in memory,
// turning keys and text into UTF-16 and fixing each value length; Serialize then flattens that
// tree depth first into one buffer, low byte first. Node lengths are known only after the children
// are written, so they are filled in last.
void put16(std::vector<unsigned char>& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void pad(std::vector<unsigned char>& out)
{
    while (out.size() % Alignment != 0)
        out.push_back(0);
}

// The writer's input is the build's and the tests' own, so it is taken as
// well-formed UTF-8.
std::u16string utf16(std::string_view text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes.
        std::uint32_t cp = more == 0 ? lead : lead & (0x3Fu >> more);
        for (int k = 0; k < more && i < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
        // Above 0xFFFF a surrogate pair is needed: U+1F600 leaves 0xF600, which gives 0xD83D and
        // 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Alignment is measured from the block's start, so a node is always written
// into the buffer that holds the whole block.
void serializeInto(std::vector<unsigned char>& out, const Node& node)
{
    // An offset, not a pointer, since the buffer may reallocate as it grows.
    const std::size_t start = out.size();
    put16(out, 0); // the length, known at the end
    put16(out, node.valueLength);
    put16(out, node.text ? TextType : BinaryType);
    for (char16_t c : node.key)
        put16(out, static_cast<std::uint16_t>(c));
    put16(out, 0);
    pad(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const Node& child : node.children) {
        // Padding before a child counts in the parent's length, not in the preceding sibling's,
        // and none is added after the last child.
        pad(out);
        serializeInto(out, child);
    }
    const std::size_t length = out.size() - start;
    if (length > MaxNodeLength)
        throw std::length_error("version node too long");
    out[start] = static_cast<unsigned char>(length & 0xFF);
    out[start + 1] = static_cast<unsigned char>(length >> 8);
}

} // namespace

Node TextNode(std::string_view key, std::string_view value)
{
    Node node;
    node.key = utf16(key);
    node.text = true;
    const std::u16string units = utf16(value);
    for (char16_t c : units)
        put16(node.value, static_cast<std::uint16_t>(c));
    put16(node.value, 0);
    // The terminator counts too: "abc" gives a length of 4 and 8 bytes of value.
    node.valueLength = static_cast<std::uint16_t>(units.size() + 1);
    return node;
}

Node BinaryNode(std::string_view key, std::vector<unsigned char> value)
{
    Node node;
    node.key = utf16(key);
    // The size has to be read before the vector is moved from.
    node.valueLength = static_cast<std::uint16_t>(value.size());
    node.value = std::move(value);
    return node;
}

Node GroupNode(std::string_view key, std::vector<Node> children)
{
    Node node;
    node.key = utf16(key);
    node.text = true;
    node.children = std::move(children);
    return node;
}

Node VersionTree(const std::vector<StringTable>& tables,
                 const std::vector<Translation>& translations)
{
    std::vector<Node> tableNodes;
    for (const StringTable& table : tables) {
        std::vector<Node> strings;
        for (const auto& [key, value] : table.strings)
            strings.push_back(TextNode(key, value));
        // Eight hex digits and a terminator: language 0x0409 with code page 0x04B0 gives
        // "040904B0".
        char name[9];
        std::snprintf(name, sizeof name, "%04X%04X", table.translation.language,
                      table.translation.codePage);
        tableNodes.push_back(GroupNode(name, std::move(strings)));
    }
    // Four bytes for each pair, language first.
    std::vector<unsigned char> pairs;
    for (const Translation& t : translations) {
        put16(pairs, t.language);
        put16(pairs, t.codePage);
    }
    return GroupNode(RootKey, {GroupNode(StringFileInfoKey, std::move(tableNodes)),
                               GroupNode(VarFileInfoKey, {BinaryNode(TranslationKey, pairs)})});
}

// Starting from an empty buffer puts the root at offset 0, which pad relies on to align by buffer
// size.
std::vector<unsigned char> Serialize(const Node& node)
{
    std::vector<unsigned char> out;
    serializeInto(out, node);
    return out;
}

} // namespace versionblock
