// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Writes version blocks, laid out as core/VersionBlock.h describes: the
// program's own at build time, and the tests' odd ones.
namespace versionblock
{

struct Node {
    std::u16string key;
    bool text = false;                // its type: text, or else binary
    std::vector<unsigned char> value; // the value's bytes as stored
    std::uint16_t valueLength = 0;    // the value's length as stored
    std::vector<Node> children;
};

struct Translation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

struct StringTable {
    Translation translation;
    std::vector<std::pair<std::string, std::string>> strings; // UTF-8 key, value
};

// A text leaf: its value length counts UTF-16 units with the terminator.
Node TextNode(std::string_view key, std::string_view value);
// A binary leaf: its value length counts bytes.
Node BinaryNode(std::string_view key, std::vector<unsigned char> value);
// A node holding children only.
Node GroupNode(std::string_view key, std::vector<Node> children);

// The whole tree: a StringFileInfo node with the given tables and a
// VarFileInfo node whose Translation lists the given pairs in order.
Node VersionTree(const std::vector<StringTable>& tables,
                 const std::vector<Translation>& translations);

// Throws std::length_error if a node does not fit its 16-bit length.
std::vector<unsigned char> Serialize(const Node& node);

} // namespace versionblock
