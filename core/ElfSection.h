// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Finds a section by name in an ELF file of either class and byte order and
// reads its bytes. The file may be short, damaged or hostile: nothing in it
// is trusted, and nothing is read whole except the one section.
namespace elf
{

// The bytes of the first section called name in the file at path; empty if
// there is none, if it has no bytes in the file, or if it is larger than
// maxSize.
std::vector<unsigned char> Section(const char* path, std::string_view name, std::size_t maxSize);

} // namespace elf
