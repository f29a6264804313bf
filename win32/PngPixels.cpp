/*
 * Decodes 8-bit RGB and RGBA PNG data into premultiplied 32-bit pixels, and resamples such pixels
 * to another size. ReadPng walks the chunks, gathers the compressed data, inflates it in one go,
 * undoes the row filters in place and then converts the pixels. Whatever does not fit the expected
 * form ends in Damaged, which throws, so no half-read picture is returned. Resampled runs the same
 * line routine across the rows and then down the columns.
 */
#include "win32/PngPixels.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Larger than any picture the program holds, small enough that the decoded
// size cannot overflow.
constexpr std::uint32_t LargestSide = 16384;

// The messages continue a sentence of the caller's, which puts the picture's name before them.
[[noreturn]] void Damaged(const std::string& why) {
    throw std::runtime_error(why);
}

std::uint32_t BigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int channels = 0;  // 3 for RGB, 4 for RGBA
};

Header ReadHeader(const std::uint8_t* data, std::uint32_t length) {
    // Checked before anything is read: the fields below reach up to data[12].
    if (length != 13) {
        Damaged("its header has the wrong length");
    }
    Header header;
    header.width = BigEndian(data);
    header.height = BigEndian(data + 4);
    const std::uint8_t depth = data[8];
    const std::uint8_t colour = data[9];
    if (header.width == 0 || header.height == 0 || header.width > LargestSide ||
        header.height > LargestSide) {
        Damaged("its size is out of range");
    }
    // Colour type 2 is RGB and 6 is RGBA. With a depth of 8, each channel is one byte, which
    // Unfilter and the conversion in ReadPng rely on.
    if (depth != 8 || (colour != 2 && colour != 6)) {
        Damaged("only 8-bit RGB and RGBA are read");
    }
    if (data[10] != 0 || data[11] != 0) {
        Damaged("unknown compression or filter method");
    }
    if (data[12] != 0) {
        Damaged("interlaced pictures are not read");
    }
    header.channels = colour == 6 ? 4 : 3;
    return header;
}

// The rows as stored, each a filter byte and its bytes: the IDAT chunks'
// data inflated, which must fill them exactly.
std::vector<std::uint8_t> Inflated(const std::vector<std::uint8_t>& compressed, std::size_t size) {
    std::vector<std::uint8_t> rows(size);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        Damaged("no memory to inflate it");
    }
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = rows.data();
    // The cast loses nothing: the largest RGBA picture has 16384 rows of 16384 * 4 + 1 bytes,
    // 1,073,758,208 in all.
    stream.avail_out = static_cast<uInt>(rows.size());
    const int result = inflate(&stream, Z_FINISH);
    const bool filled = stream.avail_out == 0;
    inflateEnd(&stream);
    // Both tests are needed: a stream that ends early leaves rows unfilled, and one that is too
    // long fills them without reaching its end. The stream is released before either can throw.
    if (result != Z_STREAM_END || !filled) {
        Damaged("its pixel data is damaged or of the wrong size");
    }
    return rows;
}

// Predicts a byte from the neighbour nearest to left + up - upLeft. With left 100, up 120 and
// upLeft 90 the estimate is 130, the distances are 30, 10 and 40, and up is returned. Ties go to
// left, then up; the order is part of the PNG format and must stay.
int Paeth(int left, int up, int upLeft) {
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; `stride` is a row's bytes without its filter byte.
void Unfilter(std::vector<std::uint8_t>& rows, const Header& header) {
    const std::size_t stride = std::size_t{header.width} * header.channels;
    const std::size_t pixel = static_cast<std::size_t>(header.channels);
    for (std::uint32_t y = 0; y < header.height; ++y) {
        std::uint8_t* const row = rows.data() + y * (stride + 1);
        const std::uint8_t filter = row[0];
        std::uint8_t* const line = row + 1;
        // The row above has already been restored, as the rows are taken from the top down. The
        // first row has none, and its missing neighbours count as 0.
        const std::uint8_t* const above = y > 0 ? line - (stride + 1) : nullptr;
        // The filter is chosen once for the row; each kind has its own loop.
        const auto undo = [&](auto predicted) {
            for (std::size_t i = 0; i < stride; ++i) {
                // The same channel of the pixel before, already restored because the loop runs
                // left to right.
                const int left = i >= pixel ? line[i - pixel] : 0;
                const int up = above != nullptr ? above[i] : 0;
                const int upLeft = above != nullptr && i >= pixel ? above[i - pixel] : 0;
                // The sum wraps at 256, as the format wants: a stored 250 with a prediction of 10
                // gives 260, kept as 4.
                line[i] = static_cast<std::uint8_t>(line[i] + predicted(left, up, upLeft));
            }
        };
        switch (filter) {
        case 0:
            break;
        case 1:
            undo([](int left, int, int) { return left; });
            break;
        case 2:
            undo([](int, int up, int) { return up; });
            break;
        case 3:
            // Added as int, so the sum does not wrap before it is halved: 200 and 100 give 150.
            undo([](int left, int up, int) { return (left + up) / 2; });
            break;
        case 4:
            undo(Paeth);
            break;
        default:
            Damaged("a row has an unknown filter");
        }
    }
}

// Scales each colour by alpha / 255, rounded to nearest: 200 at alpha 128 gives (25600 + 127) /
// 255 = 100. Alpha 255 leaves a colour as it is and alpha 0 makes it 0, so no colour exceeds its
// alpha. Blue goes into the lowest byte, the order a 32-bit DIB has in memory.
std::uint32_t Premultiplied(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                            std::uint32_t alpha) {
    const auto times = [alpha](std::uint32_t colour) { return (colour * alpha + 127) / 255; };
    return times(blue) | (times(green) << 8) | (times(red) << 16) | (alpha << 24);
}

}  // namespace

TPixels ReadPng(const std::uint8_t* bytes, std::size_t size) {
    static constexpr std::array<std::uint8_t, 8> Signature = {137, 80, 78, 71, 13, 10, 26, 10};
    if (size < Signature.size() || std::memcmp(bytes, Signature.data(), Signature.size()) != 0) {
        Damaged("it is no PNG");
    }
    Header header;
    std::vector<std::uint8_t> compressed;
    bool ended = false;
    std::size_t at = Signature.size();
    while (!ended) {
        // A chunk has 12 bytes besides its data: length, type and checksum, 4 each. `at` never
        // passes `size`, so the subtraction cannot wrap; data that stops without an IEND chunk is
        // caught here too.
        if (size - at < 12) {
            Damaged("it ends in the middle of a chunk");
        }
        const std::uint32_t length = BigEndian(bytes + at);
        const std::uint8_t* const type = bytes + at + 4;
        // Written as a subtraction, so that a huge length cannot overflow a sum. It must come
        // before the checksum, which reads the whole chunk.
        if (length > size - at - 12) {
            Damaged("a chunk is longer than the file");
        }
        const std::uint8_t* const data = type + 4;
        // The checksum covers the type and the data, but not the length.
        const auto crc = static_cast<std::uint32_t>(crc32(0, type, length + 4));
        if (crc != BigEndian(data + length)) {
            Damaged("a chunk's checksum is wrong");
        }
        const bool first = at == Signature.size();
        const std::string name(reinterpret_cast<const char*>(type), 4);
        // Refuses both a first chunk that is not IHDR and a second IHDR later on.
        if (first != (name == "IHDR")) {
            Damaged("its header is not its first chunk");
        }
        if (name == "IHDR") {
            header = ReadHeader(data, length);
        } else if (name == "IDAT") {
            // The compressed stream may be split anywhere between IDAT chunks, so the pieces are
            // joined before inflating.
            compressed.insert(compressed.end(), data, data + length);
        } else if (name == "IEND") {
            // A capital first letter (bit 0x20 clear) marks a chunk that a reader must understand.
            // PLTE is such a chunk, but RGB and RGBA pixels do not need it; chunks with a small
            // first letter are skipped.
            ended = true;
        } else if (name != "PLTE" && (type[0] & 0x20) == 0) {
            Damaged("it has a chunk that cannot be passed over");
        }
        at += std::size_t{length} + 12;
    }

    const std::size_t stride = std::size_t{header.width} * header.channels;
    std::vector<std::uint8_t> rows = Inflated(compressed, (stride + 1) * header.height);
    Unfilter(rows, header);

    TPixels pixels;
    pixels.width = static_cast<int>(header.width);
    pixels.height = static_cast<int>(header.height);
    pixels.bgra.resize(std::size_t{header.width} * header.height);
    for (std::uint32_t y = 0; y < header.height; ++y) {
        // The last + 1 steps over the row's filter byte.
        const std::uint8_t* source = rows.data() + y * (stride + 1) + 1;
        std::uint32_t* target = pixels.bgra.data() + std::size_t{y} * header.width;
        for (std::uint32_t x = 0; x < header.width; ++x, source += header.channels) {
            const std::uint32_t alpha = header.channels == 4 ? source[3] : 255;
            target[x] = Premultiplied(source[0], source[1], source[2], alpha);
        }
    }
    return pixels;
}

namespace {

// A line of `from` pixels, `sourceStep` apart, resampled to `to` pixels, `targetStep` apart.
void ResampleLine(const std::uint32_t* source, std::size_t sourceStep, int from,
                  std::uint32_t* target, std::size_t targetStep, int to) {
    const auto channel = [](std::uint32_t pixel, int c) { return (pixel >> (8 * c)) & 0xFF; };
    for (int i = 0; i < to; ++i) {
        std::uint32_t result = 0;
        for (int c = 0; c < 4; ++c) {
            std::uint64_t value = 0;
            // Shrinking averages by area. From 3 to 2, target pixel 0 covers [0, 3) and source
            // pixels 0 and 1 cover [0, 2) and [2, 4), so they weigh 2 and 1. An unchanged length
            // comes here too and copies each pixel exactly.
            if (to <= from) {
                // Target pixel i covers [i * from, (i + 1) * from) in units of
                // 1 / to of a source pixel; each source pixel j weighs its overlap.
                const std::int64_t start = std::int64_t{i} * from;
                const std::int64_t end = start + from;
                std::uint64_t sum = 0;
                for (std::int64_t j = start / to; j * to < end; ++j) {
                    const std::int64_t overlap =
                        std::min(end, (j + 1) * to) - std::max(start, j * to);
                    sum += static_cast<std::uint64_t>(overlap) *
                           channel(source[static_cast<std::size_t>(j) * sourceStep], c);
                }
                // The overlaps add up to `from`, hence the divisor; half of it is added to round
                // to nearest.
                value =
                    (sum + static_cast<std::uint64_t>(from) / 2) / static_cast<std::uint64_t>(from);
            } else {
                // The centre of target pixel i in source pixels, times 2 * to:
                // (i + 1/2) * from / to - 1/2, between two source pixels' centres.
                const std::int64_t position =
                    std::max<std::int64_t>(0, (2 * std::int64_t{i} + 1) * from - to);
                const std::int64_t scale = 2 * std::int64_t{to};
                const std::int64_t j = position / scale;
                const std::int64_t fraction = position % scale;
                // Past the last source pixel's centre there is no next one, so the last is blended
                // with itself.
                const std::int64_t next = std::min<std::int64_t>(j + 1, from - 1);
                const std::uint64_t a =
                    channel(source[static_cast<std::size_t>(j) * sourceStep], c);
                const std::uint64_t b =
                    channel(source[static_cast<std::size_t>(next) * sourceStep], c);
                value = (a * static_cast<std::uint64_t>(scale - fraction) +
                         b * static_cast<std::uint64_t>(fraction) +
                         static_cast<std::uint64_t>(scale) / 2) /
                        static_cast<std::uint64_t>(scale);
            }
            // A weighted average of bytes stays within 255, so it cannot spill into the next
            // channel. All four channels get the same weights and rounding, which keeps each
            // colour at or below its alpha.
            result |= static_cast<std::uint32_t>(value) << (8 * c);
        }
        target[static_cast<std::size_t>(i) * targetStep] = result;
    }
}

}  // namespace

// The first pass gives the new width at the old height, the second the new height.
TPixels Resampled(const TPixels& picture, int width, int height) {
    if (width <= 0 || height <= 0 || picture.width <= 0 || picture.height <= 0) {
        throw std::invalid_argument("a picture cannot be resampled to or from nothing");
    }
    // Across, then down: each pass a line at a time.
    TPixels across;
    across.width = width;
    across.height = picture.height;
    across.bgra.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        ResampleLine(picture.bgra.data() + static_cast<std::size_t>(y) * picture.width, 1,
                     picture.width, across.bgra.data() + static_cast<std::size_t>(y) * width, 1,
                     width);
    }
    TPixels result;
    result.width = width;
    result.height = height;
    result.bgra.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x) {
        // A step of `width` pixels goes one row down, so a column is read and written as a line.
        ResampleLine(across.bgra.data() + x, static_cast<std::size_t>(width), picture.height,
                     result.bgra.data() + x, static_cast<std::size_t>(width), height);
    }
    return result;
}
