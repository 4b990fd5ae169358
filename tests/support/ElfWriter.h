// SPDX-License-Identifier: MIT
#pragma once

#include "core/VersionBlock.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

// The ways an ELF file can be damaged around the version section.
enum class ElfFault {
    None,
    BadMagic,
    BadClass,
    ShoffZero,
    ShoffPastEnd,
    ShentsizeSmall,
    ShnumPastEnd,
    ShstrndxOutOfRange,
    NameOutsideTable,
    OtherName,
    NoBits,
    OffsetPastEnd,
    SizeOverCap,
    SizeZero,
    SizeCutShort,
    SizePadded,
    // Not damage in itself: section 0 carries the real count and name-table index, as ELF allows
    // when the header fields are too small for them.
    ExtendedNumbering,
    NamesNoBits
};

// Small ELF files for the tests of the version reader, in either class and
// byte order: a header, a .text section, the version section and the
// section-name table, with the section headers at the end as linkers put
// them. Written independently of the reader, so that the two check each
// other.
class ElfWriter
{
public:
    ElfWriter(bool is64, bool bigEndian) : m_is64(is64), m_bigEndian(bigEndian) {}

    QByteArray Build(const QByteArray& versionBlock)
    {
        QByteArray out(headerSize(), '\0');
        out[0] = 0x7F;
        out[1] = 'E';
        out[2] = 'L';
        out[3] = 'F';
        out[4] = m_is64 ? 2 : 1;
        out[5] = m_bigEndian ? 2 : 1;
        out[6] = 1;
        put(out, 0x10, 2, 2); // an executable

        auto align = [&](int to) {
            while (out.size() % to)
                out.append('\0');
        };
        align(8);
        m_textOffset = out.size();
        out.append(QByteArray(16, '\x90'));
        align(4);
        m_versionOffset = out.size();
        m_versionSize = versionBlock.size();
        out.append(versionBlock);
        out.append(QByteArray(8, '\0')); // room for a padded section
        // The name table: "", ".text", the version section, ".shstrtab".
        QByteArray names(1, '\0');
        names.append(".text").append('\0');
        m_versionName = static_cast<std::uint32_t>(names.size());
        names.append(versionblock::SectionName).append('\0');
        const auto tableName = static_cast<std::uint32_t>(names.size());
        names.append(".shstrtab").append('\0');
        m_namesOffset = out.size();
        out.append(names);
        align(8);
        m_sectionTable = out.size();

        struct S {
            std::uint32_t name, type;
            qsizetype offset, size;
        };
        const S sections[] = {{0, 0, 0, 0},
                              {1, 1, m_textOffset, 16},
                              {m_versionName, 1, m_versionOffset, m_versionSize},
                              {tableName, 3, m_namesOffset, names.size()}};
        for (int i = 0; i < 4; ++i) {
            put(out, sectionField(i, Field::Name), sections[i].name, 4);
            put(out, sectionField(i, Field::Type), sections[i].type, 4);
            putWord(out, sectionField(i, Field::Offset),
                    static_cast<std::uint64_t>(sections[i].offset));
            putWord(out, sectionField(i, Field::Size),
                    static_cast<std::uint64_t>(sections[i].size));
        }
        out.resize(m_sectionTable + 4 * sectionHeaderSize(), '\0');
        putWord(out, shoffAt(), static_cast<std::uint64_t>(m_sectionTable));
        put(out, shentsizeAt() - 6, static_cast<std::uint64_t>(headerSize()), 2); // ehsize
        put(out, shentsizeAt(), static_cast<std::uint64_t>(sectionHeaderSize()), 2);
        put(out, shentsizeAt() + 2, 4, 2); // shnum
        put(out, shentsizeAt() + 4, 3, 2); // shstrndx
        return out;
    }

    void Apply(QByteArray& elf, ElfFault fault) const
    {
        switch (fault) {
        case ElfFault::None:
            break;
        case ElfFault::BadMagic:
            elf[1] = 'e';
            break;
        case ElfFault::BadClass:
            elf[4] = 3;
            break;
        case ElfFault::ShoffZero:
            putWord(elf, shoffAt(), 0);
            break;
        case ElfFault::ShoffPastEnd:
            putWord(elf, shoffAt(), static_cast<std::uint64_t>(elf.size()));
            break;
        case ElfFault::ShentsizeSmall:
            put(elf, shentsizeAt(), 16, 2);
            break;
        case ElfFault::ShnumPastEnd:
            put(elf, shentsizeAt() + 2, 5, 2);
            break;
        case ElfFault::ShstrndxOutOfRange:
            put(elf, shentsizeAt() + 4, 4, 2);
            break;
        case ElfFault::NameOutsideTable:
            put(elf, sectionField(2, Field::Name), 0xFFFFFFF0u, 4);
            break;
        case ElfFault::OtherName:
            // The version section's name with its last letter changed.
            elf[m_namesOffset + m_versionName + std::strlen(versionblock::SectionName) - 1] = 'X';
            break;
        case ElfFault::NoBits:
            put(elf, sectionField(2, Field::Type), 8, 4);
            break;
        case ElfFault::OffsetPastEnd:
            putWord(elf, sectionField(2, Field::Offset),
                    static_cast<std::uint64_t>(elf.size() - 4));
            break;
        case ElfFault::SizeOverCap:
            putWord(elf, sectionField(2, Field::Size), versionblock::MaxSectionSize + 1);
            break;
        case ElfFault::SizeZero:
            putWord(elf, sectionField(2, Field::Size), 0);
            break;
        case ElfFault::SizeCutShort:
            putWord(elf, sectionField(2, Field::Size),
                    static_cast<std::uint64_t>(m_versionSize - 2));
            break;
        case ElfFault::SizePadded:
            putWord(elf, sectionField(2, Field::Size),
                    static_cast<std::uint64_t>(m_versionSize + 8));
            break;
        case ElfFault::ExtendedNumbering:
            put(elf, shentsizeAt() + 2, 0, 2);
            put(elf, shentsizeAt() + 4, 0xFFFF, 2);
            putWord(elf, sectionField(0, Field::Size), 4);
            put(elf, sectionField(0, Field::Link), 3, 4);
            break;
        case ElfFault::NamesNoBits:
            put(elf, sectionField(3, Field::Type), 8, 4);
            break;
        }
    }

private:
    // Writes the low width bytes of v in the file's byte order, growing out with zeros when the
    // field lies past its end. With width 2, the value 0x28 becomes 28 00 in little-endian and 00
    // 28 in big-endian.
    void put(QByteArray& out, qsizetype at, std::uint64_t v, int width) const
    {
        if (out.size() < at + width)
            out.resize(at + width, '\0');
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (m_bigEndian ? width - 1 - i : i);
            out[at + i] = static_cast<char>((v >> shift) & 0xFF);
        }
    }
    // Offsets and sizes follow the class, 8 bytes in 64-bit files and 4 in 32-bit ones; names,
    // types and links stay 4 bytes in both.
    void putWord(QByteArray& out, qsizetype at, std::uint64_t v) const
    {
        put(out, at, v, m_is64 ? 8 : 4);
    }

    qsizetype headerSize() const { return m_is64 ? 64 : 52; }
    qsizetype sectionHeaderSize() const { return m_is64 ? 64 : 40; }
    qsizetype shoffAt() const { return m_is64 ? 0x28 : 0x20; }
    qsizetype shentsizeAt() const { return m_is64 ? 0x3A : 0x2E; }
    // The fields of a section header that the tests write.
    enum class Field { Name, Type, Offset, Size, Link };
    // The order of Field must match the rows of At, since the enumerator is the row index. The
    // result counts from the start of the file and is right only once build has set
    // m_sectionTable. For Size of section 2 in a 64-bit file it is the table's start plus 2 * 64 +
    // 0x20, or 160 bytes in.
    qsizetype sectionField(int index, Field field) const
    {
        // Each field's offset in a 32-bit and in a 64-bit section header.
        static constexpr qsizetype At[][2] = {
            {0, 0}, {4, 4}, {0x10, 0x18}, {0x14, 0x20}, {0x18, 0x28}};
        return m_sectionTable + index * sectionHeaderSize() +
               At[static_cast<int>(field)][m_is64 ? 1 : 0];
    }

    bool m_is64, m_bigEndian;
    qsizetype m_textOffset = 0, m_versionOffset = 0, m_versionSize = 0, m_namesOffset = 0;
    qsizetype m_sectionTable = 0;
    std::uint32_t m_versionName = 0;
};
