// SPDX-License-Identifier: MIT
#pragma once

#include "core/VersionInfo.h"

#include <QByteArray>

#include <cstdint>
#include <string>

// Small ELF files for the tests of the version reader: a header, a .text
// section, the version section and the section-name table, in either class
// and byte order, and the ways such a file can be damaged.

// A small ELF file: a .text section, the version section and the section
// name table, with the section headers at the end as linkers put them.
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
    ExtendedNumbering,
    NamesNoBits
};

class ElfWriter
{
public:
    ElfWriter(bool is64, bool bigEndian) : is64_(is64), be_(bigEndian) {}

    void put(QByteArray& out, qsizetype at, std::uint64_t v, int width) const
    {
        if (out.size() < at + width)
            out.resize(at + width, '\0');
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (be_ ? width - 1 - i : i);
            out[at + i] = static_cast<char>((v >> shift) & 0xFF);
        }
    }
    void putWord(QByteArray& out, qsizetype at, std::uint64_t v) const
    {
        put(out, at, v, is64_ ? 8 : 4);
    }

    qsizetype headerSize() const { return is64_ ? 64 : 52; }
    qsizetype sectionHeaderSize() const { return is64_ ? 64 : 40; }
    qsizetype shoffAt() const { return is64_ ? 0x28 : 0x20; }
    qsizetype shentsizeAt() const { return is64_ ? 0x3A : 0x2E; }
    qsizetype sectionField(int index, const char* name) const
    {
        const qsizetype base = sectionTable + index * sectionHeaderSize();
        const std::string f = name;
        if (f == "name")
            return base;
        if (f == "type")
            return base + 4;
        if (f == "offset")
            return base + (is64_ ? 0x18 : 0x10);
        if (f == "size")
            return base + (is64_ ? 0x20 : 0x14);
        return base + (is64_ ? 0x28 : 0x18); // link
    }

    QByteArray build(const QByteArray& versionBlock)
    {
        QByteArray out(headerSize(), '\0');
        out[0] = 0x7F;
        out[1] = 'E';
        out[2] = 'L';
        out[3] = 'F';
        out[4] = is64_ ? 2 : 1;
        out[5] = be_ ? 2 : 1;
        out[6] = 1;
        put(out, 0x10, 2, 2); // an executable

        auto align = [&](int to) {
            while (out.size() % to)
                out.append('\0');
        };
        align(8);
        textOffset = out.size();
        out.append(QByteArray(16, '\x90'));
        align(4);
        versionOffset = out.size();
        versionSize = versionBlock.size();
        out.append(versionBlock);
        out.append(QByteArray(8, '\0')); // room for a padded section
        const QByteArray names("\0.text\0.pasyans_version\0.shstrtab\0", 35);
        namesOffset = out.size();
        out.append(names);
        align(8);
        sectionTable = out.size();

        struct S {
            std::uint32_t name, type;
            qsizetype offset, size;
        };
        const S sections[] = {{0, 0, 0, 0},
                              {1, 1, textOffset, 16},
                              {7, 1, versionOffset, versionSize},
                              {24, 3, namesOffset, names.size()}};
        for (int i = 0; i < 4; ++i) {
            put(out, sectionField(i, "name"), sections[i].name, 4);
            put(out, sectionField(i, "type"), sections[i].type, 4);
            putWord(out, sectionField(i, "offset"), static_cast<std::uint64_t>(sections[i].offset));
            putWord(out, sectionField(i, "size"), static_cast<std::uint64_t>(sections[i].size));
        }
        out.resize(sectionTable + 4 * sectionHeaderSize(), '\0');
        putWord(out, shoffAt(), static_cast<std::uint64_t>(sectionTable));
        put(out, shentsizeAt() - 6, static_cast<std::uint64_t>(headerSize()), 2); // ehsize
        put(out, shentsizeAt(), static_cast<std::uint64_t>(sectionHeaderSize()), 2);
        put(out, shentsizeAt() + 2, 4, 2); // shnum
        put(out, shentsizeAt() + 4, 3, 2); // shstrndx
        return out;
    }

    void apply(QByteArray& elf, ElfFault fault) const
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
            put(elf, sectionField(2, "name"), 0xFFFFFFF0u, 4);
            break;
        case ElfFault::OtherName:
            elf[namesOffset + 7 + 15] = 'X';
            break; // ".pasyans_versioX"
        case ElfFault::NoBits:
            put(elf, sectionField(2, "type"), 8, 4);
            break;
        case ElfFault::OffsetPastEnd:
            putWord(elf, sectionField(2, "offset"), static_cast<std::uint64_t>(elf.size() - 4));
            break;
        case ElfFault::SizeOverCap:
            putWord(elf, sectionField(2, "size"), versioninfo::kMaxSectionSize + 1);
            break;
        case ElfFault::SizeZero:
            putWord(elf, sectionField(2, "size"), 0);
            break;
        case ElfFault::SizeCutShort:
            putWord(elf, sectionField(2, "size"), static_cast<std::uint64_t>(versionSize - 2));
            break;
        case ElfFault::SizePadded:
            putWord(elf, sectionField(2, "size"), static_cast<std::uint64_t>(versionSize + 8));
            break;
        case ElfFault::ExtendedNumbering:
            put(elf, shentsizeAt() + 2, 0, 2);
            put(elf, shentsizeAt() + 4, 0xFFFF, 2);
            putWord(elf, sectionField(0, "size"), 4);
            put(elf, sectionField(0, "link"), 3, 4);
            break;
        case ElfFault::NamesNoBits:
            put(elf, sectionField(3, "type"), 8, 4);
            break;
        }
    }

private:
    bool is64_, be_;
    qsizetype textOffset = 0, versionOffset = 0, versionSize = 0, namesOffset = 0, sectionTable = 0;
};
