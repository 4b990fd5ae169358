// SPDX-License-Identifier: MIT
#include "core/VersionInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

// Everything read here comes from a file that may be short, damaged or
// hostile: every length and offset is checked before it is used, every loop
// advances by at least one node or header, and nothing is read whole except
// the one section, whose size is capped.

namespace versioninfo
{
namespace
{

// ---- Reading the ELF file ------------------------------------------------

class Source
{
public:
    virtual ~Source() = default;
    virtual std::uint64_t size() const = 0;
    // Reads exactly len bytes at offset; false if they are not all there.
    virtual bool read(std::uint64_t offset, void* dst, std::size_t len) const = 0;

protected:
    bool inside(std::uint64_t offset, std::size_t len) const
    {
        return offset <= size() && len <= size() - offset;
    }
};

class MemorySource final : public Source
{
public:
    MemorySource(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, void* dst, std::size_t len) const override
    {
        if (!inside(offset, len))
            return false;
        if (len != 0)
            std::memcpy(dst, data_ + offset, len);
        return true;
    }

private:
    const unsigned char* data_;
    std::size_t size_;
};

class FileSource final : public Source
{
public:
    explicit FileSource(const char* path)
    {
        // Non-blocking so that a path naming a FIFO cannot hang the caller;
        // only regular files are read.
        fd_ = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        struct stat st {
        };
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
            close();
            return;
        }
        size_ = static_cast<std::uint64_t>(st.st_size);
    }
    ~FileSource() override { close(); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    bool ok() const { return fd_ >= 0; }
    std::uint64_t size() const override { return size_; }
    bool read(std::uint64_t offset, void* dst, std::size_t len) const override
    {
        if (fd_ < 0 || !inside(offset, len))
            return false;
        auto* out = static_cast<unsigned char*>(dst);
        while (len > 0) {
            const ssize_t got = ::pread(fd_, out, len, static_cast<off_t>(offset));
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
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

constexpr unsigned char kElfMagic[4] = {0x7F, 'E', 'L', 'F'};
constexpr unsigned char kClass32 = 1, kClass64 = 2;
constexpr unsigned char kLittleEndian = 1, kBigEndian = 2;
constexpr std::uint32_t kSectionNoBits = 8;
constexpr std::uint32_t kExtendedIndex = 0xFFFF; // shstrndx kept in section 0
// Far more than any program has; beyond it the table is not ours to walk.
constexpr std::uint64_t kMaxSections = 0xFFFF;

struct ElfLayout {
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

SectionHeader decodeSection(const unsigned char* p, const ElfLayout& elf)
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

std::optional<SectionHeader> readSection(const Source& src, const ElfLayout& elf,
                                         std::uint64_t tableOffset, std::uint64_t entrySize,
                                         std::uint64_t index)
{
    unsigned char buf[64];
    // index * entrySize cannot overflow: both were bounded by the file size.
    if (!src.read(tableOffset + index * entrySize, buf, elf.sectionHeaderSize()))
        return std::nullopt;
    return decodeSection(buf, elf);
}

std::optional<SectionHeader> findVersionSection(const Source& src)
{
    unsigned char eh[64];
    if (!src.read(0, eh, 16) || std::memcmp(eh, kElfMagic, 4) != 0)
        return std::nullopt;
    if ((eh[4] != kClass32 && eh[4] != kClass64) || (eh[5] != kLittleEndian && eh[5] != kBigEndian))
        return std::nullopt;
    const ElfLayout elf{eh[4] == kClass64, eh[5] == kBigEndian};
    if (!src.read(0, eh, elf.headerSize()))
        return std::nullopt;

    const bool be = elf.bigEndian;
    const std::uint64_t shoff = elf.is64 ? field(eh + 0x28, 8, be) : field(eh + 0x20, 4, be);
    const std::size_t tail = elf.is64 ? 0x3A : 0x2E; // shentsize, shnum, shstrndx
    const std::uint64_t shentsize = field(eh + tail, 2, be);
    std::uint64_t shnum = field(eh + tail + 2, 2, be);
    std::uint64_t shstrndx = field(eh + tail + 4, 2, be);
    if (shoff == 0 || shoff >= src.size() || shentsize < elf.sectionHeaderSize())
        return std::nullopt;

    // Section 0 holds the real count and string-table index when they do
    // not fit the header's 16-bit fields.
    if (shnum == 0 || shstrndx == kExtendedIndex) {
        const auto first = readSection(src, elf, shoff, shentsize, 0);
        if (!first)
            return std::nullopt;
        if (shnum == 0)
            shnum = first->size;
        if (shstrndx == kExtendedIndex)
            shstrndx = first->link;
    }
    // The whole table must be in the file; this also bounds the loop below.
    if (shnum == 0 || shnum > kMaxSections || shstrndx >= shnum ||
        shnum > (src.size() - shoff) / shentsize)
        return std::nullopt;

    const auto names = readSection(src, elf, shoff, shentsize, shstrndx);
    if (!names || names->type == kSectionNoBits)
        return std::nullopt;

    constexpr std::size_t wanted = sizeof kSectionName; // with its terminator
    for (std::uint64_t i = 0; i < shnum; ++i) {
        const auto section = readSection(src, elf, shoff, shentsize, i);
        if (!section)
            return std::nullopt;
        if (section->name >= names->size || names->size - section->name < wanted)
            continue;
        char name[wanted];
        const std::uint64_t at = names->offset + section->name;
        if (at < names->offset || !src.read(at, name, wanted))
            continue;
        if (std::memcmp(name, kSectionName, wanted) != 0)
            continue;
        // The first section of that name decides.
        if (section->type == kSectionNoBits || section->size == 0 ||
            section->size > kMaxSectionSize)
            return std::nullopt;
        return section;
    }
    return std::nullopt;
}

std::vector<unsigned char> blockFromSource(const Source& src)
{
    const auto section = findVersionSection(src);
    if (!section)
        return {};
    std::vector<unsigned char> raw(static_cast<std::size_t>(section->size));
    if (!src.read(section->offset, raw.data(), raw.size()))
        return {};
    // The section may carry padding after the block.
    const std::size_t length = RootLength(raw.data(), raw.size());
    raw.resize(length);
    return raw;
}

// ---- Walking the block ---------------------------------------------------

constexpr std::size_t kNodeHeader = 6; // wLength, wValueLength, wType
constexpr std::size_t kFixedInfoSize = 52;
constexpr std::uint32_t kFixedSignature = 0xFEEF04BD;

std::uint16_t le16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::size_t align4(std::size_t offset)
{
    return (offset + 3) & ~std::size_t{3};
}

// Offsets are from the start of the block, which is where the format's
// 32-bit alignment is measured from.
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
    if (at > limit || limit - at < kNodeHeader)
        return std::nullopt;
    const std::size_t length = le16(raw + at);
    // A length below the header would let a walk stand still.
    if (length < kNodeHeader || length > limit - at)
        return std::nullopt;
    Node n{};
    n.end = at + length;
    const std::size_t valueLength = le16(raw + at + 2);
    const bool text = le16(raw + at + 4) == 1;
    n.keyStart = at + kNodeHeader;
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
    n.valueStart = align4(p + 2);
    if (n.valueBytes == 0) {
        n.valueStart = std::min(n.valueStart, n.end);
    } else if (n.valueStart > n.end || n.valueBytes > n.end - n.valueStart) {
        return std::nullopt;
    }
    n.childrenStart = align4(n.valueStart + n.valueBytes);
    return n;
}

bool keyIs(const unsigned char* raw, const Node& node, std::string_view name)
{
    if (node.keyUnits != name.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint16_t unit = le16(raw + node.keyStart + 2 * i);
        auto lower = [](unsigned c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
        if (unit >= 0x80 || lower(unit) != lower(static_cast<unsigned char>(name[i])))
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
        at = align4(child->end);
    }
    return std::nullopt;
}

std::optional<Node> parseRoot(const unsigned char* raw, std::size_t size)
{
    auto root = parseNode(raw, size, 0);
    if (!root || !keyIs(raw, *root, "VS_VERSION_INFO"))
        return std::nullopt;
    return root;
}

// The block GetFileVersionInfoA fills:
//   header (magic, raw length) | raw block | text area
// VerQueryValueA can only hand out pointers into the caller's block, so the
// UTF-8 copy of a text value goes to the text area at twice the value's own
// offset in the raw block. A value of u UTF-16 units at offset o needs at most
// 3u + 1 bytes and owns [2o, 2o + 4u) there; values never overlap in the raw
// block, so their copies never overlap either, and every text handed out
// stays valid while the block lives.
constexpr std::uint32_t kBlockMagic = 0x31425650; // "PVB1"
constexpr std::size_t kBlockHeader = 8;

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

bool sameAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

} // namespace

std::vector<unsigned char> BlockFromElfImage(const unsigned char* data, std::size_t size)
{
    if (data == nullptr)
        return {};
    return blockFromSource(MemorySource(data, size));
}

std::vector<unsigned char> BlockFromElfFile(const char* path)
{
    if (path == nullptr || *path == '\0')
        return {};
    const FileSource file(path);
    if (!file.ok())
        return {};
    return blockFromSource(file);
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
    if (rawSize == 0 || rawSize > 0xFFFF)
        return 0;
    return static_cast<std::uint32_t>(align4(kBlockHeader + rawSize + textAreaSize(rawSize)));
}

bool FillBlock(const unsigned char* raw, std::size_t rawSize, void* block, std::size_t size)
{
    const std::size_t length = RootLength(raw, rawSize);
    if (length == 0 || block == nullptr || size < FilledSize(length))
        return false;
    auto* out = static_cast<unsigned char*>(block);
    const std::uint32_t header[2] = {kBlockMagic, static_cast<std::uint32_t>(length)};
    std::memcpy(out, header, sizeof header);
    std::memcpy(out + kBlockHeader, raw, length);
    std::memset(out + kBlockHeader + length, 0, textAreaSize(length));
    return true;
}

namespace
{

int query(const void* block, const char* subBlock, void** buffer, std::uint32_t* length)
{
    if (block == nullptr || subBlock == nullptr || buffer == nullptr || length == nullptr)
        return 0;
    const auto* base = static_cast<const unsigned char*>(block);
    std::uint32_t header[2];
    std::memcpy(header, base, sizeof header);
    const std::size_t rawSize = header[1];
    if (header[0] != kBlockMagic || rawSize == 0 || rawSize > 0xFFFF)
        return 0;
    const unsigned char* raw = base + kBlockHeader;
    auto node = parseRoot(raw, rawSize);
    if (!node || node->end != rawSize)
        return 0;

    std::string_view path(subBlock);
    std::size_t depth = 0;
    bool underStrings = false;
    while (!path.empty()) {
        const std::size_t cut = path.find('\\');
        const std::string_view name = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
        if (name.empty())
            continue;
        if (depth++ == 0)
            underStrings = sameAscii(name, "StringFileInfo");
        node = findChild(raw, *node, name);
        if (!node)
            return 0;
    }

    if (depth == 0) {
        // The root: only a genuine fixed file information is handed out.
        std::uint32_t signature;
        if (node->valueBytes < kFixedInfoSize)
            return 0;
        std::memcpy(&signature, raw + node->valueStart, sizeof signature);
        if (signature != kFixedSignature) // little-endian host, like the block
            return 0;
        *buffer = const_cast<unsigned char*>(raw + node->valueStart);
        *length = static_cast<std::uint32_t>(node->valueBytes);
        return 1;
    }
    if (!underStrings) {
        if (node->valueBytes == 0)
            return 0;
        *buffer = const_cast<unsigned char*>(raw + node->valueStart);
        *length = static_cast<std::uint32_t>(node->valueBytes);
        return 1;
    }

    // The block is the caller's writable memory from GetFileVersionInfoA;
    // its text area is there to be written, as described above.
    char* area = reinterpret_cast<char*>(const_cast<unsigned char*>(raw + rawSize));
    const std::size_t at = 2 * node->valueStart;
    const std::size_t units = node->valueBytes / 2;
    const std::size_t room =
        std::min(std::max<std::size_t>(4 * units, 1), textAreaSize(rawSize) - at);
    const std::size_t written = toUtf8(raw + node->valueStart, units, area + at, room);
    if (written == 0)
        return 0;
    *buffer = area + at;
    *length = static_cast<std::uint32_t>(written);
    return 1;
}

} // namespace

} // namespace versioninfo

std::uint32_t GetFileVersionInfoSizeA(const char* path, std::uint32_t* handle)
{
    if (handle != nullptr)
        *handle = 0;
    return versioninfo::FilledSize(versioninfo::BlockFromElfFile(path).size());
}

int GetFileVersionInfoA(const char* path, std::uint32_t /*handle*/, std::uint32_t size, void* block)
{
    if (block == nullptr)
        return 0;
    const std::vector<unsigned char> raw = versioninfo::BlockFromElfFile(path);
    return versioninfo::FillBlock(raw.data(), raw.size(), block, size) ? 1 : 0;
}

int VerQueryValueA(const void* block, const char* subBlock, void** buffer, std::uint32_t* length)
{
    return versioninfo::query(block, subBlock, buffer, length);
}

void* GlobalAlloc(std::uint32_t flags, std::size_t bytes)
{
    // malloc(0) may give nullptr, which callers would take for failure.
    const std::size_t n = bytes == 0 ? 1 : bytes;
    return (flags & GMEM_ZEROINIT) != 0 ? std::calloc(n, 1) : std::malloc(n);
}

void* GlobalFree(void* block)
{
    std::free(block);
    return nullptr;
}
