// The maker's texts as the program sees them, and the compiled Windows
// resource script: icon group, manifest and version information.
//
// Built twice: once against the configured texts and once against texts full
// of quotes, backslashes and other characters that need escaping.
#include "little_endian.h"
#include "res_file.h"
#include "resources/maker.h"
#include "support/named_case.h"
#include "version_info.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace {

// A file that cannot be opened fails the running test but does not stop it: the caller goes on
// with empty bytes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(path);
        return {};
    }
    return file.readAll();
}

const QString ResPath = QStringLiteral(TYVOLAN_RES_FILE);

// Parsed on first use and shared by the tests. Empty bytes give a ResFile without resources, so
// the lookups fail rather than the parsing. If the constructor throws, the static stays unset and
// the next call tries again.
const ResFile& Compiled() {
    static const ResFile res(ReadAll(ResPath));
    return res;
}

const VersionInfo& Version() {
    static const VersionInfo version = [] {
        // Type 16 is the Windows number for version information. The lambda throws instead of
        // asserting, because the gtest ASSERT macros only work in functions that return void.
        const auto resource = Compiled().find("#16", "#1");
        if (!resource) {
            throw std::runtime_error("no version information");
        }
        return VersionInfo(resource->data);
    }();
    return version;
}

struct MakerTextCase {
    std::string name;  // also the file the configured text was written to
    std::string_view constant;
};

class MakerText : public testing::TestWithParam<MakerTextCase> {};

// The constant holds exactly the bytes the option was set to.
TEST_P(MakerText, HoldsTheConfiguredBytes) {
    const auto& c = GetParam();
    // The case's name doubles as the file name, so renaming a case breaks the lookup of its text.
    const QByteArray configured =
        ReadAll(QStringLiteral(TYVOLAN_MAKER_VALUES) + "/" + QString::fromStdString(c.name));
    EXPECT_EQ(std::string(c.constant), configured.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Header, MakerText,
                         testing::Values(MakerTextCase{"Author", maker::Author},
                                         MakerTextCase{"Messenger1", maker::Messenger1},
                                         MakerTextCase{"Messenger2", maker::Messenger2},
                                         MakerTextCase{"Email", maker::Email},
                                         MakerTextCase{"Phone", maker::Phone},
                                         MakerTextCase{"Notice", maker::Notice},
                                         MakerTextCase{"Company", maker::Company},
                                         MakerTextCase{"Copyright", maker::Copyright},
                                         MakerTextCase{"Trademarks", maker::Trademarks},
                                         MakerTextCase{"InternalName", maker::InternalName}),
                         CaseName());

// The name is separate from the key because several cases add "Empty" to it.
struct VersionStringCase {
    std::string name;
    QString key;
    QString value;
};

class VersionString : public testing::TestWithParam<VersionStringCase> {};

TEST_P(VersionString, HasItsValue) {
    const auto& c = GetParam();
    const auto tables = Version().stringTables();
    // The key joins language 0x0422, Ukrainian, with code page 0x04E3, which is 1251.
    ASSERT_TRUE(tables.contains("042204E3"));
    // On a const map the index operator returns a copy, whose life this reference extends.
    const auto& strings = tables["042204E3"];
    // A missing key would read as an empty string, and the cases that expect "" would pass without
    // this check.
    ASSERT_TRUE(strings.contains(c.key)) << qPrintable(c.key);
    EXPECT_EQ(strings[c.key].toStdString(), c.value.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    VersionInformation, VersionString,
    testing::Values(
        VersionStringCase{"CompanyName", "CompanyName", QString::fromUtf8(maker::Company)},
        VersionStringCase{"LegalCopyright", "LegalCopyright", QString::fromUtf8(maker::Copyright)},
        VersionStringCase{"LegalTrademarks", "LegalTrademarks",
                          QString::fromUtf8(maker::Trademarks)},
        VersionStringCase{"InternalName", "InternalName", QString::fromUtf8(maker::InternalName)},
        VersionStringCase{"FileVersion", "FileVersion", "1.0.0.0"},
        VersionStringCase{"ProductVersion", "ProductVersion", "1.0.0.0"},
        VersionStringCase{"FileDescriptionEmpty", "FileDescription", ""},
        VersionStringCase{"OriginalFilenameEmpty", "OriginalFilename", ""},
        VersionStringCase{"ProductNameEmpty", "ProductName", ""},
        VersionStringCase{"CommentsEmpty", "Comments", ""}),
    CaseName());

TEST(VersionInformation, IsVersion1000OfAnApplicationInUkrainian) {
    const VersionInfo& version = Version();
    EXPECT_EQ(version.fileVersion(), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(version.productVersion(), (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(version.fileOs(), 0x40004u);  // Windows NT, 32-bit API
    EXPECT_EQ(version.fileType(), 1u);      // an application
    // Comparing the whole key list also shows that there is no second table.
    EXPECT_EQ(version.stringTables().keys(), QList<QString>{"042204E3"});
    EXPECT_EQ(version.translations(), (QList<std::pair<int, int>>{{0x0422, 1251}}));
    // Version() above throws when this resource is absent, so the optional holds a value here.
    EXPECT_EQ(Compiled().find("#16", "#1")->language, 0x0422);
}

// The group names every size of the icon file, 16 to 256 pixels at 32 bits
// (256 written as 0), each of them the very image the file holds at that size.
TEST(IconResource, GroupsEverySizeOfTheIconFile) {
    // Type 14 is an icon group and type 3 a single image. The group holds a 6-byte header and 14
    // bytes per image, ending in the image's resource number.
    const auto group = Compiled().find("#14", "IDI_ICON1");
    ASSERT_TRUE(group);
    const QByteArray& g = group->data;
    // The order matters: entry i of the group and entry i of the icon file are both compared with
    // sizes[i].
    const int sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
    const int count = static_cast<int>(std::size(sizes));
    // The header must be there before the count at offset 4 is read.
    ASSERT_GE(g.size(), 6);
    ASSERT_EQ(LittleU16(g, 4), count);
    // Eight entries make 6 + 8 * 14 = 118 bytes exactly.
    ASSERT_EQ(g.size(), 6 + count * 14);
    const QByteArray ico = ReadAll(QStringLiteral(TYVOLAN_ICO_FILE));
    // The icon file's entries take 16 bytes, since they end in a 4-byte offset where the group has
    // a 2-byte number. The table therefore needs 6 + 8 * 16 = 134 bytes, with the images behind
    // it.
    ASSERT_GE(ico.size(), 6 + count * 16);

    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(sizes[i]);
        const qsizetype entry = 6 + 14 * i;
        // The size has one byte, so 256 % 256 = 0 stands for 256 while 128 stays 128.
        EXPECT_EQ(static_cast<unsigned char>(g[entry]), sizes[i] % 256);
        EXPECT_EQ(static_cast<unsigned char>(g[entry + 1]), sizes[i] % 256);
        EXPECT_EQ(LittleU16(g, entry + 6), 32);
        const int id = LittleU16(g, entry + 12);
        const auto icon = Compiled().find("#3", QString("#%1").arg(id));
        ASSERT_TRUE(icon);
        // For i = 2 the group entry is at 34 and the file entry at 38.
        const qsizetype fileEntry = 6 + 16 * i;
        const quint32 bytes = LittleU32(ico, fileEntry + 8);
        const quint32 offset = LittleU32(ico, fileEntry + 12);
        EXPECT_EQ(icon->data, ico.mid(offset, bytes));
    }
}

TEST(ManifestResource, IsTheManifestFileAsId1) {
    const auto manifest = Compiled().find("#24", "#1");
    ASSERT_TRUE(manifest);
    // Compares byte for byte, so a change of line endings or encoding would show as well.
    EXPECT_EQ(manifest->data, ReadAll(QStringLiteral(TYVOLAN_MANIFEST_FILE)));
}

}  // namespace
