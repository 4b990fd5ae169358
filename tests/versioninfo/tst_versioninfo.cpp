// SPDX-License-Identifier: MIT
#include "ElfWriter.h"
#include "core/ElfSection.h"
#include "core/VersionBlock.h"
#include "tools/VersionBlockWriter.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QtTest>

#include <cstring>
#include <optional>
#include <string>

using namespace versionblock;

namespace
{

// The dialog's lookup on the file at path.
std::optional<std::string> fileVersionOf(const QByteArray& path)
{
    // The pointer from constData() is never null, even for a null or empty QByteArray, so this
    // overload cannot reach the lookup's null path case. filesWithoutVersion() calls
    // FileVersion(nullptr) directly for that.
    return FileVersion(path.constData());
}

// The same lookup on a raw block, as if it had come from a file.
std::optional<std::string> fileVersionOf(const std::vector<unsigned char>& raw)
{
    return FileVersionIn(raw);
}

// Nothing found becomes a null QString, and a version that is found but empty becomes an empty,
// non-null one. QCOMPARE treats the two as equal, so a test that must tell them apart has to look
// at has_value() too.
QString toQString(const std::optional<std::string>& s)
{
    return s ? QString::fromStdString(*s) : QString();
}

// Language first, then code page. The pair {0x0419, 0x04E3} belongs to the string table with the
// key "041904E3".
const Translation Russian{0x0419, 0x04E3};
const Translation English{0x0409, 0x04B0};

// CompanyName comes first so that damage to it hides FileVersion behind it.
std::vector<std::pair<std::string, std::string>> standardStrings(const std::string& fileVersion)
{
    return {{"CompanyName", "Pasyans developers"},
            {"FileVersion", fileVersion},
            {"ProductName", "Пасьянс"}};
}

// Tables and translations are passed separately, so a block can list a translation that has no
// table, or hold a table that no translation names.
std::vector<unsigned char> block(const std::vector<StringTable>& tables,
                                 const std::vector<Translation>& translations)
{
    return Serialize(VersionTree(tables, translations));
}

std::vector<unsigned char> standardBlock()
{
    return block({{Russian, standardStrings("1.1.0.7")}}, {Russian});
}

// Makes a copy with the explicit size; the zero bytes that fill much of a block would end a plain
// C string early.
QByteArray bytes(const std::vector<unsigned char>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}

std::vector<unsigned char> vec(const QByteArray& b)
{
    return std::vector<unsigned char>(b.begin(), b.end());
}

// The start of the first node with this key (found by its UTF-16 key at a
// node's key position).
std::size_t nodeAt(const std::vector<unsigned char>& raw, const char* key)
{
    // The key as UTF-16 little-endian, terminator included, so a key that merely begins with the
    // same letters does not match. "FileVersion" gives 11 units and the terminator, 24 bytes.
    std::vector<unsigned char> pattern;
    for (const char* p = key;; ++p) {
        pattern.push_back(static_cast<unsigned char>(*p));
        pattern.push_back(0);
        if (*p == '\0')
            break;
    }
    // A node has a six-byte header before its key and starts at a multiple of four, so keys can
    // only start at 6, 10, 14 and so on. The bound keeps memcmp inside the block, and the first
    // match wins.
    for (std::size_t at = 6; at + pattern.size() <= raw.size(); at += 4)
        if (std::memcmp(raw.data() + at, pattern.data(), pattern.size()) == 0)
            return at - 6;
    // A key that is not in the block is a mistake in the test's own table, so the program stops
    // here and does not patch some other place.
    qFatal("no node %s", key);
}

// Writes little-endian whatever the host's byte order. There is no bounds check: at + 1 must lie
// inside raw.
void put16(std::vector<unsigned char>& raw, std::size_t at, std::uint16_t v)
{
    raw[at] = static_cast<unsigned char>(v);
    raw[at + 1] = static_cast<unsigned char>(v >> 8);
}

// The 16-bit unit of a node that patched() overwrites: one of the three header words at offsets 0,
// 2 and 4, or the zero unit that ends the key or the value.
enum Field { WLength, WValueLength, WType, KeyTerminator, ValueTerminator };

// Works on its own copy, so the caller's good block can be reused for the next row. Only one unit
// changes; the lengths of the nodes around it stay as they were, so each patch is a single fault.
std::vector<unsigned char> patched(std::vector<unsigned char> raw, const char* key, Field field,
                                   std::uint16_t v)
{
    const std::size_t node = nodeAt(raw, key);
    // Offset of the key's terminator: six header bytes and two for each character. For
    // "FileVersion" that is node + 6 + 22 = node + 28.
    const std::size_t keyEnd = node + 6 + 2 * std::strlen(key);
    switch (field) {
    case WLength:
        put16(raw, node, v);
        break;
    case WValueLength:
        put16(raw, node + 2, v);
        break;
    case WType:
        put16(raw, node + 4, v);
        break;
    case KeyTerminator:
        put16(raw, keyEnd, v);
        break;
    case ValueTerminator: {
        // The value starts at the next multiple of four after the key's terminator. For
        // "FileVersion" at node 0: (28 + 2 + 3) & ~3 = 32.
        const std::size_t valueStart = (keyEnd + 2 + 3) & ~std::size_t{3};
        const std::size_t units = raw[node + 2] | (raw[node + 3] << 8);
        put16(raw, valueStart + 2 * (units - 1), v);
        break;
    }
    }
    return raw;
}

// The caller keeps file alive for as long as it uses the path, since QTemporaryFile deletes the
// file when destroyed. The flush matters because the lookups open the file by its path and would
// not see bytes still in this object's buffer.
QByteArray writeTemp(QTemporaryFile& file, const QByteArray& content)
{
    if (!file.open() || file.write(content) != content.size() || !file.flush())
        qFatal("cannot write a temporary file");
    return QFile::encodeName(file.fileName());
}

} // namespace

// Lets ElfFault be the type of a test data column. It has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ElfFault)

class TestVersionInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once for
    // each row that one adds. A slot without such a partner runs once.
    void ownExecutable_data();
    void ownExecutable();
    void ownBlock();
    void filesWithoutVersion_data();
    void filesWithoutVersion();
    void blocks_data();
    void blocks();
    void truncatedBlocks();
    void corruptedBytes();
    void elfFiles_data();
    void elfFiles();
    void elfSections_data();
    void elfSections();
    void truncatedElf_data();
    void truncatedElf();
};

void TestVersionInfo::ownExecutable_data()
{
    QTest::addColumn<QByteArray>("path");
    // The version the About dialog shows, the way it finds it.
    QTest::newRow("the running program") << QByteArray("/proc/self/exe");
    // The same file as in the row above, opened by its ordinary path and not through the kernel's
    // link.
    QTest::newRow("its path") << QFile::encodeName(QCoreApplication::applicationFilePath());
}

void TestVersionInfo::ownExecutable()
{
    QFETCH(QByteArray, path);
    QCOMPARE(toQString(fileVersionOf(path)), QStringLiteral(PASYANS_PROJECT_VERSION));
}

void TestVersionInfo::ownBlock()
{
    // The build links in one Russian translation (code page 1251) with the
    // project's version as its FileVersion, and nothing after it but padding.
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    const QByteArray section = bytes(elf::Section(self.constData(), SectionName, MaxSectionSize));
    const QByteArray expected =
        bytes(block({{Russian, {{"FileVersion", PASYANS_PROJECT_VERSION}}}}, {Russian}));
    // A failed check returns from the slot, so the next line is reached only when the section is
    // at least as long as expected and its count of padding bytes cannot be negative.
    QVERIFY(section.startsWith(expected));
    QCOMPARE(section.mid(expected.size()), QByteArray(section.size() - expected.size(), '\0'));
}

void TestVersionInfo::filesWithoutVersion_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("content"); // written to a temporary file if path is empty
    QTest::newRow("system binary") << QByteArray("/bin/true") << QByteArray();
    // Empty but not null: this row tests the empty path itself, while a null path asks for a
    // temporary file.
    QTest::newRow("empty name") << QByteArray("") << QByteArray();
    QTest::newRow("missing file") << QByteArray("/nonexistent/pasyans") << QByteArray();
    QTest::newRow("directory") << QByteArray("/") << QByteArray();
    // Reading this device never reaches an end, so a lookup that read the whole file first would
    // hang here.
    QTest::newRow("device") << QByteArray("/dev/zero") << QByteArray();
    QTest::newRow("empty file") << QByteArray() << QByteArray("");
    QTest::newRow("text file") << QByteArray() << QByteArray("#!/bin/sh\necho pasyans\n");
    // The literal is split because a hex escape takes in every hex digit that follows; in one
    // piece, the E of ELF would become part of the escape.
    QTest::newRow("ELF magic only") << QByteArray()
                                    << QByteArray("\x7F"
                                                  "ELF");
    // A raw block is not an ELF file.
    QTest::newRow("bare block") << QByteArray() << bytes(standardBlock());
}

void TestVersionInfo::filesWithoutVersion()
{
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, content);
    QTemporaryFile file;
    // Tests isNull() and not isEmpty(), or the "empty name" row would be turned into a temporary
    // file.
    if (path.isNull())
        path = writeTemp(file, content);
    // The null pointer check below runs only in the "empty name" row, as every other path is
    // non-empty by now.
    QVERIFY(!fileVersionOf(path));
    if (path.isEmpty())
        QVERIFY(!FileVersion(nullptr));
}

void TestVersionInfo::blocks_data()
{
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("expected"); // null: the label stays empty

    const std::vector<unsigned char> good = standardBlock();
    QTest::newRow("standard") << bytes(good) << "1.1.0.7";
    // The first translation listed decides which table is read. Its table has no FileVersion, and
    // the lookup does not go on to the second one, which has.
    QTest::newRow("first translation has no FileVersion")
        << bytes(block(
               {{English, {{"ProductName", "Pasyans"}}}, {Russian, standardStrings("1.1.0.7")}},
               {English, Russian}))
        << QString();
    // The order of the translations counts, not that of the tables: the English table with 9.9
    // comes first in the block, but Russian is listed first.
    QTest::newRow("second translation listed second")
        << bytes(block({{English, standardStrings("9.9")}, {Russian, standardStrings("1.1.0.7")}},
                       {Russian, English}))
        << "1.1.0.7";
    QTest::newRow("no table for the translation")
        << bytes(block({{English, standardStrings("1.1.0.7")}}, {Russian})) << QString();
    QTest::newRow("no translation")
        << bytes(block({{Russian, standardStrings("1.1.0.7")}}, {})) << QString();
    // The card lies outside the 16-bit range, so it is a surrogate pair in the block and must come
    // back as one four-byte UTF-8 character.
    QTest::newRow("non-ASCII version text")
        << bytes(block({{Russian, standardStrings("1.1.0.7 бета 🂡")}}, {Russian}))
        << "1.1.0.7 бета 🂡";

    // Keys match without regard to ASCII case, but whole.
    const auto tree = [](const char* root, const char* strings, const char* table, const char* key,
                         const char* vars, const char* translation) {
        // Built node by node so that each key can be spelled freely. The four bytes are 0x0419 and
        // 0x04E3 in little-endian order, which is why the table's key is 041904E3.
        return bytes(Serialize(GroupNode(
            root, {GroupNode(strings, {GroupNode(table, {TextNode(key, "1.1.0.7")})}),
                   GroupNode(vars, {BinaryNode(translation, {0x19, 0x04, 0xE3, 0x04})})})));
    };
    QTest::newRow("keys in another case") << tree("vs_version_info", "STRINGFILEINFO", "041904e3",
                                                  "fileversion", "varFileInfo", "TRANSLATION")
                                          << "1.1.0.7";
    QTest::newRow("FileVersion key cut short")
        << tree(RootKey, StringFileInfoKey, "041904E3", "FileVer", VarFileInfoKey, TranslationKey)
        << QString();
    QTest::newRow("FileVersion key extended")
        << tree(RootKey, StringFileInfoKey, "041904E3", "FileVersionX", VarFileInfoKey,
                TranslationKey)
        << QString();

    // One fault in the standard block. A null expected means that nothing is found; "" means that
    // a version is found and is empty.
    struct Patch {
        const char* name;
        const char* key;
        Field field;
        std::uint16_t value;
        const char* expected;
    };
    const Patch patches[] = {
        {"first string of length 0", "CompanyName", WLength, 0, nullptr},
        {"FileVersion of length 0", "FileVersion", WLength, 0, nullptr},
        {"FileVersion shorter than its header", "FileVersion", WLength, 5, nullptr},
        {"FileVersion past its table", "FileVersion", WLength, 0x4000, nullptr},
        {"table past StringFileInfo", "041904E3", WLength, 0xFFFF, nullptr},
        {"StringFileInfo of header only", "StringFileInfo", WLength, 6, nullptr},
        {"FileVersion value past the node", "FileVersion", WValueLength, 0x7FFF, nullptr},
        {"FileVersion value of length 0", "FileVersion", WValueLength, 0, ""},
        {"FileVersion value not terminated", "FileVersion", ValueTerminator, 'X', "1.1.0.7X"},
        {"FileVersion key not terminated", "FileVersion", KeyTerminator, 'X', nullptr},
        {"Translation of 2 bytes", "Translation", WValueLength, 2, nullptr},
        {"Translation of length 0", "Translation", WLength, 0, nullptr},
        {"Translation as text runs past the node", "Translation", WType, 1, nullptr},
        {"Translation past the node", "Translation", WValueLength, 0xFFFF, nullptr},
        {"VarFileInfo misnamed", "VarFileInfo", KeyTerminator, 'X', nullptr},
        {"root of length 0", "VS_VERSION_INFO", WLength, 0, nullptr},
        {"root longer than the block", "VS_VERSION_INFO", WLength, 0xFFFF, nullptr},
        {"root key not terminated", "VS_VERSION_INFO", KeyTerminator, 'X', nullptr},
    };
    for (const Patch& p : patches)
        QTest::newRow(p.name) << bytes(patched(good, p.key, p.field, p.value))
                              << (p.expected ? QString::fromUtf8(p.expected) : QString());
}

void TestVersionInfo::blocks()
{
    QFETCH(QByteArray, raw);
    QFETCH(QString, expected);
    const auto found = fileVersionOf(vec(raw));
    QCOMPARE(toQString(found), expected);
    QCOMPARE(found.has_value(), !expected.isNull()); // an empty FileVersion is still found

    // The same block read from an ELF file gives the same answer.
    ElfWriter writer(true, false);
    QTemporaryFile file;
    const QByteArray path = writeTemp(file, writer.Build(raw));
    QCOMPARE(toQString(fileVersionOf(path)), expected);
}

void TestVersionInfo::truncatedBlocks()
{
    const std::vector<unsigned char> good = standardBlock();
    // Stops one byte short of the whole block. The root still states the full length, more than
    // any prefix holds, so each prefix must be refused.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        const std::vector<unsigned char> prefix(good.begin(),
                                                good.begin() + static_cast<long>(cut));
        QVERIFY2(!fileVersionOf(prefix), qPrintable(QString("cut at %1").arg(cut)));
        // The same prefix with a root that claims exactly what is left: the
        // children are cut, not the root. Found only while FileVersion is whole.
        if (cut < 6)
            continue;
        std::vector<unsigned char> root = prefix;
        // The root's length is the first word of the block. The cast loses nothing, because the
        // full length fits in that same 16-bit word.
        put16(root, 0, static_cast<std::uint16_t>(cut));
        const auto found = fileVersionOf(root);
        // Finding nothing is fine here, and so is the whole version; a shortened one such as
        // "1.1.0" is not.
        if (found)
            QCOMPARE(QString::fromStdString(*found), QStringLiteral("1.1.0.7"));
    }
}

void TestVersionInfo::corruptedBytes()
{
    // Every byte set to a few telling values: no crash, and whatever is found
    // is no longer than the block could hold.
    const std::vector<unsigned char> good = standardBlock();
    // 6 is the size of a node's header, so as a low length byte it can leave a node with nothing
    // behind the header; 0xFF as a high byte makes a length far larger than the block.
    const unsigned char values[] = {0x00, 0x01, 0x06, 0x7F, 0xFF};
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (unsigned char v : values) {
            // A fresh copy for each value, so that faults do not add up.
            std::vector<unsigned char> raw = good;
            raw[at] = v;
            const auto found = fileVersionOf(raw);
            // A loose bound: one 16-bit unit gives at most three bytes of UTF-8, so text taken
            // from inside the block stays below twice its size.
            if (found)
                QVERIFY(found->size() < 4 * raw.size());
        }
    }
}

void TestVersionInfo::elfFiles_data()
{
    QTest::addColumn<bool>("is64");
    QTest::addColumn<bool>("bigEndian");
    QTest::addColumn<ElfFault>("fault");
    QTest::addColumn<bool>("found");

    struct Kind {
        const char* name;
        bool is64, be;
    };
    // The order matters: the fault rows below take the first two kinds, the little-endian ones.
    // That makes 4 * 3 well-formed rows and 2 * 15 faulty ones.
    const Kind kinds[] = {{"64 LE", true, false},
                          {"32 LE", false, false},
                          {"64 BE", true, true},
                          {"32 BE", false, true}};
    for (const Kind& k : kinds) {
        QTest::addRow("%s: well formed", k.name) << k.is64 << k.be << ElfFault::None << true;
        QTest::addRow("%s: padded section", k.name)
            << k.is64 << k.be << ElfFault::SizePadded << true;
        QTest::addRow("%s: extended numbering", k.name)
            << k.is64 << k.be << ElfFault::ExtendedNumbering << true;
    }
    struct Row {
        const char* name;
        ElfFault fault;
    };
    const Row faults[] = {
        {"bad magic", ElfFault::BadMagic},
        {"bad class", ElfFault::BadClass},
        {"no section table", ElfFault::ShoffZero},
        {"section table past the end", ElfFault::ShoffPastEnd},
        {"section headers too small", ElfFault::ShentsizeSmall},
        {"more sections than the file holds", ElfFault::ShnumPastEnd},
        {"name table index out of range", ElfFault::ShstrndxOutOfRange},
        {"name outside the name table", ElfFault::NameOutsideTable},
        {"similar name", ElfFault::OtherName},
        {"section without file data", ElfFault::NoBits},
        {"section data past the end", ElfFault::OffsetPastEnd},
        {"section over the size cap", ElfFault::SizeOverCap},
        {"empty section", ElfFault::SizeZero},
        {"section shorter than its block", ElfFault::SizeCutShort},
        {"name table without file data", ElfFault::NamesNoBits},
    };
    for (const Kind& k : {kinds[0], kinds[1]})
        for (const Row& r : faults)
            QTest::addRow("%s: %s", k.name, r.name) << k.is64 << k.be << r.fault << false;
}

void TestVersionInfo::elfFiles()
{
    QFETCH(bool, is64);
    QFETCH(bool, bigEndian);
    QFETCH(ElfFault, fault);
    QFETCH(bool, found);

    ElfWriter writer(is64, bigEndian);
    QByteArray elf = writer.Build(bytes(standardBlock()));
    writer.Apply(elf, fault);
    QTemporaryFile file;
    const QByteArray path = writeTemp(file, elf);

    // The section found starts with the whole block.
    const QByteArray section = bytes(elf::Section(path.constData(), SectionName, MaxSectionSize));
    QCOMPARE(section.startsWith(bytes(standardBlock())), found);
    QCOMPARE(toQString(fileVersionOf(path)), found ? QStringLiteral("1.1.0.7") : QString());
}

void TestVersionInfo::elfSections_data()
{
    // The finder knows nothing of version blocks: any section, by its whole
    // name, within the size cap.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("maxSize");
    QTest::addColumn<QByteArray>("expected"); // empty: not found
    // What the test file's .text section holds. Its 16 bytes are accepted with a cap of 16; with
    // 15 the result is empty, not the first 15 bytes.
    const QByteArray text(16, '\x90');
    QTest::newRow("another section") << QByteArray(".text") << 64 << text;
    QTest::newRow("exactly the cap") << QByteArray(".text") << 16 << text;
    QTest::newRow("over the cap") << QByteArray(".text") << 15 << QByteArray();
    QTest::newRow("prefix of a name") << QByteArray(".tex") << 64 << QByteArray();
    QTest::newRow("name extended") << QByteArray(".texts") << 64 << QByteArray();
    QTest::newRow("the empty name of section 0") << QByteArray("") << 64 << QByteArray();
    // The eight zeros are the padding that SizePadded adds in elfSections(). The finder returns
    // them as they are and leaves it to the block's reader to stop at the root's length.
    QTest::newRow("version section, padding kept")
        << QByteArray(SectionName) << 64 * 1024 << bytes(standardBlock()) + QByteArray(8, '\0');
}

void TestVersionInfo::elfSections()
{
    QFETCH(QByteArray, name);
    QFETCH(int, maxSize);
    QFETCH(QByteArray, expected);
    for (const bool is64 : {true, false}) {
        ElfWriter writer(is64, !is64);
        QByteArray elf = writer.Build(bytes(standardBlock()));
        writer.Apply(elf, ElfFault::SizePadded);
        QTemporaryFile file;
        const QByteArray path = writeTemp(file, elf);
        QCOMPARE(bytes(elf::Section(path.constData(), name.toStdString(),
                                    static_cast<std::size_t>(maxSize))),
                 expected);
    }
}

void TestVersionInfo::truncatedElf_data()
{
    QTest::addColumn<bool>("is64");
    QTest::newRow("64-bit") << true;
    QTest::newRow("32-bit") << false;
}

void TestVersionInfo::truncatedElf()
{
    // Section headers come last, so every shorter file has lost them.
    QFETCH(bool, is64);
    const QByteArray elf = ElfWriter(is64, false).Build(bytes(standardBlock()));
    QTemporaryFile file;
    const QByteArray path = writeTemp(file, QByteArray());
    for (qsizetype cut = 0; cut < elf.size(); ++cut) {
        QVERIFY(file.resize(0) && file.seek(0) && file.write(elf.left(cut)) == cut && file.flush());
        QVERIFY2(elf::Section(path.constData(), SectionName, MaxSectionSize).empty(),
                 qPrintable(QString("cut at %1").arg(cut)));
    }
    QVERIFY(!fileVersionOf(path));
}

// A main without a GUI needs no display, yet still creates the QCoreApplication that
// applicationFilePath() depends on.
QTEST_GUILESS_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
