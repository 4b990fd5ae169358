// SPDX-License-Identifier: MIT
#pragma once

#include "core/VersionBlockFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds version-information blocks, laid out as core/VersionBlockFormat.h
// describes. Used by the build-time generator and by the tests, which also
// need blocks that are odd on purpose.
namespace versionblock
{

struct Node {
    std::u16string key;
    bool text = false;                // wType: 1 for text, 0 for binary
    std::vector<unsigned char> value; // the value's bytes as stored
    std::uint16_t valueLength = 0;    // wValueLength as stored
    std::vector<Node> children;
};

struct Version {
    std::uint16_t part[4] = {};
};

struct Translation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

struct StringTable {
    Translation translation;
    std::vector<std::pair<std::string, std::string>> strings; // UTF-8 key, value
};

// "1.2.3.4" (one to four parts, each 0 to 65535); nullopt if malformed.
std::optional<Version> ParseVersion(std::string_view text);
std::string ToString(const Version& version);

// Throws std::invalid_argument on malformed UTF-8.
std::u16string Utf8ToUtf16(std::string_view text);

// Table key: language and code page as 8 upper-case hex digits.
std::string TableKey(Translation translation);

// A text leaf: its wValueLength counts UTF-16 units including the terminator.
Node TextNode(std::string_view key, std::string_view value);
// A binary leaf: its wValueLength counts bytes.
Node BinaryNode(std::string_view key, std::vector<unsigned char> value);
// A node holding children only (StringFileInfo, a string table, VarFileInfo).
Node GroupNode(std::string_view key, std::vector<Node> children);

// The 52-byte fixed file information for an application.
std::vector<unsigned char> FixedFileInfo(const Version& file, const Version& product);

// The whole tree: VS_VERSION_INFO with the fixed file information, a
// StringFileInfo node with the given tables and a VarFileInfo node whose
// Translation lists the given pairs in order.
Node VersionTree(const Version& version, const std::vector<StringTable>& tables,
                 const std::vector<Translation>& translations);

// Throws std::length_error if a node does not fit its 16-bit length.
std::vector<unsigned char> Serialize(const Node& node);

} // namespace versionblock
