// SPDX-License-Identifier: MIT
#include "core/ElfSection.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

// Every length and offset read from the file is checked before it is used,
// and the walk over the section table is bounded by the file's size.

namespace elf
{
namespace
{

// A file read at offsets. Anything but a regular file reads as empty.
class File
{
public:
    explicit File(const char* path)
    {
        // Non-blocking so that a path naming a FIFO cannot hang the caller.
        m_fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat st {
        };
        if (m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISREG(st.st_mode))
            m_size = static_cast<std::uint64_t>(st.st_size);
    }
    ~File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    std::uint64_t size() const { return m_size; }
    // Reads exactly len bytes at offset; false if they are not all there.
    bool read(std::uint64_t offset, void* dst, std::size_t len) const
    {
        if (offset > m_size || len > m_size - offset)
            return false;
        auto* out = static_cast<unsigned char*>(dst);
        while (len > 0) {
            const ssize_t got = ::pread(m_fd, out, len, static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false; // an error, or the file shrank under us
            out += got;
            offset += static_cast<std::uint64_t>(got);
            len -= static_cast<std::size_t>(got);
        }
        return true;
    }

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

constexpr unsigned char Magic[4] = {0x7F, 'E', 'L', 'F'};
constexpr unsigned char Class32 = 1, Class64 = 2;
constexpr unsigned char LittleEndian = 1, BigEndian = 2;
constexpr std::uint32_t NoBits = 8;             // a section with no bytes in the file
constexpr std::uint32_t ExtendedIndex = 0xFFFF; // shstrndx kept in section 0
// Far more than any program has; beyond it the table is not ours to walk.
constexpr std::uint64_t MaxSections = 0xFFFF;

struct Layout {
    bool is64;
    bool bigEndian;
    std::size_t headerSize() const { return is64 ? 64 : 52; }
    std::size_t sectionHeaderSize() const { return is64 ? 64 : 40; }
};

std::uint64_t field(const unsigned char* p, std::size_t width, bool bigEndian)
{
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t byte = bigEndian ? i : width - 1 - i;
        v = (v << 8) | p[byte];
    }
    return v;
}

struct SectionHeader {
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
    std::uint32_t link;
};

SectionHeader decodeSection(const unsigned char* p, const Layout& elf)
{
    const bool be = elf.bigEndian;
    SectionHeader s{};
    s.name = static_cast<std::uint32_t>(field(p + 0, 4, be));
    s.type = static_cast<std::uint32_t>(field(p + 4, 4, be));
    if (elf.is64) {
        s.offset = field(p + 0x18, 8, be);
        s.size = field(p + 0x20, 8, be);
        s.link = static_cast<std::uint32_t>(field(p + 0x28, 4, be));
    } else {
        s.offset = field(p + 0x10, 4, be);
        s.size = field(p + 0x14, 4, be);
        s.link = static_cast<std::uint32_t>(field(p + 0x18, 4, be));
    }
    return s;
}

std::optional<SectionHeader> readSection(const File& file, const Layout& elf,
                                         std::uint64_t tableOffset, std::uint64_t entrySize,
                                         std::uint64_t index)
{
    unsigned char buf[64];
    // index * entrySize cannot overflow: both were bounded by the file size.
    if (!file.read(tableOffset + index * entrySize, buf, elf.sectionHeaderSize()))
        return std::nullopt;
    return decodeSection(buf, elf);
}

std::optional<SectionHeader> findSection(const File& file, std::string_view wantedName,
                                         std::size_t maxSize)
{
    unsigned char eh[64];
    if (!file.read(0, eh, 16) || std::memcmp(eh, Magic, 4) != 0)
        return std::nullopt;
    if ((eh[4] != Class32 && eh[4] != Class64) || (eh[5] != LittleEndian && eh[5] != BigEndian))
        return std::nullopt;
    const Layout elf{eh[4] == Class64, eh[5] == BigEndian};
    if (!file.read(0, eh, elf.headerSize()))
        return std::nullopt;

    const bool be = elf.bigEndian;
    const std::uint64_t shoff = elf.is64 ? field(eh + 0x28, 8, be) : field(eh + 0x20, 4, be);
    const std::size_t tail = elf.is64 ? 0x3A : 0x2E; // shentsize, shnum, shstrndx
    const std::uint64_t shentsize = field(eh + tail, 2, be);
    std::uint64_t shnum = field(eh + tail + 2, 2, be);
    std::uint64_t shstrndx = field(eh + tail + 4, 2, be);
    if (shoff == 0 || shoff >= file.size() || shentsize < elf.sectionHeaderSize())
        return std::nullopt;

    // Section 0 holds the real count and string-table index when they do
    // not fit the header's 16-bit fields.
    if (shnum == 0 || shstrndx == ExtendedIndex) {
        const auto first = readSection(file, elf, shoff, shentsize, 0);
        if (!first)
            return std::nullopt;
        if (shnum == 0)
            shnum = first->size;
        if (shstrndx == ExtendedIndex)
            shstrndx = first->link;
    }
    // The whole table must be in the file; this also bounds the loop below.
    if (shnum == 0 || shnum > MaxSections || shstrndx >= shnum ||
        shnum > (file.size() - shoff) / shentsize)
        return std::nullopt;

    const auto names = readSection(file, elf, shoff, shentsize, shstrndx);
    if (!names || names->type == NoBits)
        return std::nullopt;

    const std::size_t wanted = wantedName.size() + 1; // with its terminator
    std::string name(wanted, '\0');
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const auto section = readSection(file, elf, shoff, shentsize, i);
        if (!section)
            return std::nullopt;
        if (section->name >= names->size || names->size - section->name < wanted)
            continue;
        const std::uint64_t at = names->offset + section->name;
        if (at < names->offset || !file.read(at, name.data(), wanted))
            continue;
        if (name.back() != '\0' || std::string_view(name.data(), wantedName.size()) != wantedName)
            continue;
        // The first section of that name decides.
        if (section->type == NoBits || section->size == 0 || section->size > maxSize)
            return std::nullopt;
        return section;
    }
    return std::nullopt;
}

} // namespace

std::vector<unsigned char> Section(const char* path, std::string_view name, std::size_t maxSize)
{
    if (path == nullptr)
        return {};
    const File file(path);
    const auto section = findSection(file, name, maxSize);
    if (!section)
        return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(section->size));
    if (!file.read(section->offset, bytes.data(), bytes.size()))
        return {};
    return bytes;
}

} // namespace elf
