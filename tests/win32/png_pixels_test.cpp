// The program reads its own pictures without the Windows Imaging Component:
// what it reads must be what the Imaging Component reads, damaged data must be
// refused with a reason, and resampling must keep a picture's colours.
#include "picture_pixels.h"

#include "win32/PngPixels.h"
#include "win32/WideText.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Puts the highest byte first, the order PNG uses for its numbers: 2 becomes 0, 0, 0, 2. The shift
// must be signed, or the loop would never see it fall below zero.
void PutU32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. Because it is worked out here, a part spoiled beforehand still gets a matching checksum.
void PutChunk(Bytes& file, const std::string& type, const Bytes& data) {
    PutU32(file, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type.begin(), type.end());
    typed.insert(typed.end(), data.begin(), data.end());
    file.insert(file.end(), typed.begin(), typed.end());
    PutU32(file,
           static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// The parts of a small PNG, each of which a case spoils.
struct PngParts {
    // The defaults make a picture that reads without error, so a case that changes one member has
    // just that one fault.
    std::uint32_t width = 2;
    std::uint32_t height = 2;
    std::uint8_t depth = 8;
    std::uint8_t colour = 6;  // RGBA
    std::uint8_t interlace = 0;
    std::uint8_t filter = 0;  // of every row
    int extraRowBytes = 0;    // more or fewer bytes than the size needs
    bool unknownCriticalChunk = false;
    bool headerSecond = false;
};

// Of the three neighbours, picks the one nearest to left + up - upLeft; ties go to left, then up.
// With left 10, up 20 and upLeft 15, p is 15, the distances are 5, 5 and 0, and upLeft is taken.
int Paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int a = std::abs(p - left);
    const int b = std::abs(p - up);
    const int c = std::abs(p - upLeft);
    return a <= b && a <= c ? left : b <= c ? up : upLeft;
}

// Pixels, row by row, R G B A: red and half-transparent blue over transparent
// white, and green; each row filtered as the parts say.
Bytes Rows(const PngParts& parts) {
    const std::uint8_t pixels[2][2][4] = {{{255, 0, 0, 255}, {0, 0, 255, 128}},
                                          {{255, 255, 255, 0}, {0, 255, 0, 255}}};
    // Without alpha the fourth byte of each pixel is left out, so blue at half alpha and
    // transparent white are stored as plain blue and white.
    const std::size_t channels = parts.colour == 6 ? 4 : 3;
    std::vector<Bytes> raw;
    // The cap keeps the case with a height of 1 << 30 from building that many rows; the header
    // still announces the full height.
    for (std::uint32_t y = 0; y < parts.height && y < 64; ++y) {
        Bytes row;
        for (std::uint32_t x = 0; x < parts.width; ++x) {
            const std::uint8_t* pixel = pixels[y % 2][x % 2];
            row.insert(row.end(), pixel, pixel + channels);
        }
        raw.push_back(row);
    }
    Bytes rows;
    for (std::size_t y = 0; y < raw.size(); ++y) {
        rows.push_back(parts.filter);
        for (std::size_t i = 0; i < raw[y].size(); ++i) {
            // The neighbour is the same channel one pixel back, not the byte before. Neighbours
            // come from the unfiltered rows, and those beyond the left or top edge count as 0.
            const int left = i >= channels ? raw[y][i - channels] : 0;
            const int up = y > 0 ? raw[y - 1][i] : 0;
            const int upLeft = y > 0 && i >= channels ? raw[y - 1][i - channels] : 0;
            // An unknown filter such as 5 predicts 0, so its bytes stay as they are and only the
            // number in front of the row is wrong.
            const int predicted = parts.filter == 1   ? left
                                  : parts.filter == 2 ? up
                                  : parts.filter == 3 ? (left + up) / 2
                                  : parts.filter == 4 ? Paeth(left, up, upLeft)
                                                      : 0;
            // The difference wraps modulo 256. With filter 1, the second pixel's red is 0 after
            // 255, stored as 1; a reader adding 255 gets 256, which is 0 again.
            rows.push_back(static_cast<std::uint8_t>(raw[y][i] - predicted));
        }
    }
    // The bytes are added or cut before compression, so the stream itself stays intact and just
    // its unpacked length is off. Zero takes the second branch and cuts nothing.
    if (parts.extraRowBytes > 0) {
        rows.insert(rows.end(), static_cast<std::size_t>(parts.extraRowBytes), 0);
    } else {
        rows.resize(rows.size() - static_cast<std::size_t>(-parts.extraRowBytes));
    }
    return rows;
}

Bytes Png(const PngParts& parts) {
    Bytes file = {137, 80, 78, 71, 13, 10, 26, 10};
    Bytes header;
    PutU32(header, parts.width);
    PutU32(header, parts.height);
    header.insert(header.end(), {parts.depth, parts.colour, 0, 0, parts.interlace});
    const Bytes rows = Rows(parts);
    // This is an upper limit for the buffer; compress then writes the true length into size.
    // Without the resize below, unused bytes would end up in the second IDAT chunk.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes compressed(size);
    compress(compressed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    compressed.resize(size);
    // A well-formed tEXt chunk goes before the header, so the order of the chunks is the only
    // fault.
    if (parts.headerSecond) {
        PutChunk(file, "tEXt", {'a', 0, 'b'});
    }
    PutChunk(file, "IHDR", header);
    // The capital first letter marks a chunk as critical in PNG: a reader that does not know it
    // may not skip it.
    if (parts.unknownCriticalChunk) {
        PutChunk(file, "ABCD", {1, 2, 3});
    }
    PutChunk(file, "tIME", {7, 234, 1, 1, 0, 0, 0});  // ancillary: passed over
    // Split, as an encoder may.
    const Bytes first(compressed.begin(), compressed.begin() + static_cast<long>(size / 2));
    // Neither half is a complete zlib stream, so a reader has to join the data of both chunks
    // before or while unpacking.
    const Bytes second(compressed.begin() + static_cast<long>(size / 2), compressed.end());
    PutChunk(file, "IDAT", first);
    PutChunk(file, "IDAT", second);
    PutChunk(file, "IEND", {});
    return file;
}

TPixels Read(const Bytes& png) {
    return ReadPng(png.data(), png.size());
}

// Each expected value is alpha, red, green, blue from the highest byte down. Blue 255 at alpha 128
// is scaled to 128, giving 0x80000080, and transparent white becomes 0 in every channel.
TEST(ReadPng, GivesPremultipliedPixelsTopRowFirst) {
    const TPixels pixels = Read(Png({}));
    ASSERT_EQ(pixels.width, 2);
    ASSERT_EQ(pixels.height, 2);
    EXPECT_EQ(pixels.bgra,
              (std::vector<std::uint32_t>{0xFFFF0000u, 0x80000080u, 0x00000000u, 0xFF00FF00u}));
}

TEST(ReadPng, ReadsRgbAsOpaque) {
    PngParts parts;
    parts.colour = 2;
    EXPECT_EQ(Read(Png(parts)).bgra,
              (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF00FF00u}));
}

// Every filter the format has, as an encoder may choose row by row: each
// gives back the same pixels.
TEST(ReadPng, UndoesEveryFilter) {
    // Five by four gives most pixels a left, upper and upper-left neighbour, so the predictions
    // are not merely zeros from outside the picture.
    PngParts unfiltered;
    unfiltered.width = 5;
    unfiltered.height = 4;
    const TPixels expected = Read(Png(unfiltered));
    for (std::uint8_t filter = 1; filter <= 4; ++filter) {
        // As a plain uint8_t the filter would be printed as a character; the int shows its number.
        SCOPED_TRACE(int{filter});
        PngParts parts = unfiltered;
        parts.filter = filter;
        EXPECT_EQ(Read(Png(parts)).bgra, expected.bgra);
    }
}

struct DamagedCase {
    std::string name;
    // A function rather than the bytes, so that the picture is built when its test runs, not when
    // the cases are registered.
    std::function<Bytes()> png;
    std::string reason;  // a part of the message
};

class DamagedPng : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedPng, IsRefusedWithItsReason) {
    try {
        // Only a runtime_error counts as a refusal; any other exception leaves the handler below
        // unused and fails the test.
        Read(GetParam().png());
        FAIL() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos)
            << error.what();
    }
}

PngParts With(const std::function<void(PngParts&)>& change) {
    PngParts parts;
    change(parts);
    return parts;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPng,
    testing::Values(
        DamagedCase{"NotAPng", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}; },
                    "no PNG"},
        DamagedCase{"Empty", [] { return Bytes{}; }, "no PNG"},
        DamagedCase{"CutShort",
                    [] {
                        Bytes png = Png({});
                        // The last 12 bytes are the whole IEND chunk; the other 8 are the second
                        // IDAT chunk's checksum and its last four data bytes. That chunk's length
                        // then promises more than is there.
                        png.resize(png.size() - 20);
                        return png;
                    },
                    "chunk"},
        DamagedCase{"WrongChecksum",
                    [] {
                        Bytes png = Png({});
                        // After 8 bytes of signature, 4 of length and 4 of type, the data starts
                        // at 16 with the width, so 20 is the height's highest byte. The stored
                        // checksum no longer fits, and that must be the reason given, not the
                        // altered height.
                        png[20] ^= 1;  // inside the header's data
                        return png;
                    },
                    "checksum"},
        DamagedCase{"HeaderNotFirst",
                    [] { return Png(With([](PngParts& p) { p.headerSecond = true; })); },
                    "first chunk"},
        DamagedCase{"SixteenBits", [] { return Png(With([](PngParts& p) { p.depth = 16; })); },
                    "8-bit"},
        DamagedCase{"Palette", [] { return Png(With([](PngParts& p) { p.colour = 3; })); },
                    "8-bit"},
        DamagedCase{"Interlaced", [] { return Png(With([](PngParts& p) { p.interlace = 1; })); },
                    "interlaced"},
        DamagedCase{"NoWidth", [] { return Png(With([](PngParts& p) { p.width = 0; })); }, "size"},
        DamagedCase{"HugeHeight",
                    [] { return Png(With([](PngParts& p) { p.height = 1U << 30; })); }, "size"},
        DamagedCase{"UnknownCriticalChunk",
                    [] { return Png(With([](PngParts& p) { p.unknownCriticalChunk = true; })); },
                    "passed over"},
        DamagedCase{"RowsTooShort",
                    [] { return Png(With([](PngParts& p) { p.extraRowBytes = -1; })); },
                    "wrong size"},
        DamagedCase{"RowsTooLong",
                    [] { return Png(With([](PngParts& p) { p.extraRowBytes = 1; })); },
                    "wrong size"},
        DamagedCase{"UnknownFilter", [] { return Png(With([](PngParts& p) { p.filter = 5; })); },
                    "filter"}),
    CaseName());

// Every picture compiled into the program reads as the Windows Imaging
// Component reads it.
TEST(ReadPng, ReadsEveryCompiledPictureAsTheImagingComponentDoes) {
    const HMODULE program = GetModuleHandleW(nullptr);
    std::vector<std::wstring> names;
    EnumResourceNamesW(
        program, MAKEINTRESOURCEW(10),
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
            // A resource named by a number has no string behind the pointer, so copying it as text
            // would read an invalid address.
            if (!IS_INTRESOURCE(name)) {
                reinterpret_cast<std::vector<std::wstring>*>(found)->push_back(name);
            }
            // TRUE keeps the enumeration going; FALSE would end it after the first name.
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&names));
    // Without this, a failed enumeration would leave the loop with nothing to compare and the test
    // would pass.
    ASSERT_GE(names.size(), 9U);
    for (const std::wstring& name : names) {
        SCOPED_TRACE(testing::Message() << Utf8Text(name));
        const HRSRC found = FindResourceW(program, name.c_str(), MAKEINTRESOURCEW(10));
        const auto* bytes =
            static_cast<const std::uint8_t*>(LockResource(LoadResource(program, found)));
        const TPixels read = ReadPng(bytes, SizeofResource(program, found));
        const Pixels expected = CompiledPicture(name.c_str());  // straight, through WIC
        ASSERT_EQ(read.width, expected.width);
        ASSERT_EQ(read.height, expected.height);
        int wrong = 0;
        for (std::size_t i = 0; i < read.bgra.size(); ++i) {
            const std::uint32_t straight = expected.argb[i];
            const std::uint32_t alpha = straight >> 24;
            const std::uint32_t pixel = read.bgra[i];
            // Alpha must match exactly, as it is the same in straight and premultiplied pixels.
            bool right = (pixel >> 24) == alpha;
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t colour = (straight >> (8 * c)) & 0xFF;
                // Adding 127 before dividing rounds to the nearest: colour 100 at alpha 130 is
                // 13000 / 255, or 50.98, and (13000 + 127) / 255 gives 51 where plain division
                // gives 50. At alpha 0 each colour is due as 0.
                const std::uint32_t premultiplied = (pixel >> (8 * c)) & 0xFF;
                // Premultiplied by alpha, to the nearest step.
                const std::uint32_t due = (colour * alpha + 127) / 255;
                right = right && premultiplied == due;
            }
            // Counted per picture, so a bad one gives a single failure with its number of wrong
            // pixels instead of one for each.
            wrong += right ? 0 : 1;
        }
        EXPECT_EQ(wrong, 0);
    }
}

TPixels Filled(int width, int height, std::uint32_t pixel) {
    // The cast comes before the multiplication, so the product is worked out in size_t and cannot
    // overflow an int.
    return {width, height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel)};
}

struct ResampleCase {
    std::string name;
    int width;
    int height;
};

class Resampling : public testing::TestWithParam<ResampleCase> {};

// Smaller or larger, by whole or broken ratios: a plain picture stays plain,
// its colour exactly kept.
TEST_P(Resampling, KeepsAPlainColourExactly) {
    // The four bytes differ, so swapped channels would show, and no colour exceeds the alpha 0x80,
    // as premultiplied pixels require.
    const TPixels plain = Filled(64, 56, 0x80402010u);
    const TPixels resampled = Resampled(plain, GetParam().width, GetParam().height);
    ASSERT_EQ(resampled.width, GetParam().width);
    ASSERT_EQ(resampled.height, GetParam().height);
    for (const std::uint32_t pixel : resampled.bgra) {
        ASSERT_EQ(pixel, 0x80402010u);
    }
}

// The ratios are the same both ways, 40 / 64 and 35 / 56 both being 5/8, except in the last case,
// which grows the width and leaves the height alone.
INSTANTIATE_TEST_SUITE_P(Sizes, Resampling,
                         testing::Values(ResampleCase{"Same", 64, 56}, ResampleCase{"Half", 32, 28},
                                         ResampleCase{"FiveEighths", 40, 35},
                                         ResampleCase{"ThreeQuarters", 48, 42},
                                         ResampleCase{"OneAndAHalf", 96, 84},
                                         ResampleCase{"OnePixel", 1, 1},
                                         ResampleCase{"WiderOnly", 100, 56}),
                         CaseName());

TEST(Resampling, AveragesWhatANewPixelCovers) {
    // Black and white columns, halved: each new pixel is half of each.
    TPixels stripes = Filled(4, 1, 0xFF000000u);
    stripes.bgra[1] = stripes.bgra[3] = 0xFFFFFFFFu;
    // Each new pixel covers one black and one white column: (0 + 255) / 2 is 127.5, rounded up to
    // 0x80. Alpha is 255 in both and stays so.
    const TPixels halved = Resampled(stripes, 2, 1);
    EXPECT_EQ(halved.bgra, (std::vector<std::uint32_t>{0xFF808080u, 0xFF808080u}));
}

TEST(Resampling, GrowsBetweenTheNearestPixels) {
    // A black and a white pixel, doubled: the outer ones keep their colour,
    // the inner ones are a quarter of the way towards the other.
    TPixels pair = Filled(2, 1, 0xFF000000u);
    pair.bgra[1] = 0xFFFFFFFFu;
    // The new centres fall at -0.25, 0.25, 0.75 and 1.25 of the old pixels. The outer two are held
    // to the ends; the inner ones are 63.75 and 191.25, rounded to 0x40 and 0xBF.
    const TPixels doubled = Resampled(pair, 4, 1);
    EXPECT_EQ(doubled.bgra,
              (std::vector<std::uint32_t>{0xFF000000u, 0xFF404040u, 0xFFBFBFBFu, 0xFFFFFFFFu}));
}

// Both a target without width and a source without pixels must throw invalid_argument, unlike
// damaged PNG data, which gives a runtime_error.
TEST(Resampling, RefusesNothing) {
    EXPECT_THROW(Resampled(Filled(2, 2, 0), 0, 2), std::invalid_argument);
    EXPECT_THROW(Resampled(TPixels{}, 2, 2), std::invalid_argument);
}

}  // namespace
