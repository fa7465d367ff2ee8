/*
 * Checks ImageCodec and the UIImage encoders end to end: pictures are built in memory, encoded to
 * JPEG or PNG, decoded again and compared pixel by pixel, while turbojpeg reads the JPEG headers
 * on its own to confirm subsampling, colour space and width. A second group hand-builds broken or
 * lying files and expects decode to return nothing, without a large allocation. These include bare
 * signatures, truncated data, headers rewritten to claim huge sizes, and PNGs with hand-made
 * chunks and checksums. The helpers at the top make these pictures and files, and each test uses
 * them on its own, with no state shared between tests.
 */
#include "platform/graphics/ImageCodec.h"

#include "platform/graphics/UIImage.h"
#include "tests/support/Bitmaps.h"
#include "tests/support/Fifo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <turbojpeg.h>
#include <unistd.h>
#include <zlib.h>

using bitmaps::Rgb;

namespace {

// Smooth gradients with hard colour edges: what photos and cartoons hold.
CGImageRef colourful(size_t width, size_t height) {
    // Every other 8 x 8 block gets a fixed colour and the rest a gradient. For example, (3, 2)
    // lies in a gradient block and gets {12, 10, 200}, while (9, 2) lies in a fixed block and gets
    // {230, 10, 20}. The uint8_t casts wrap once x reaches 64 or y reaches 52, and the callers
    // here stay within 64 x 48.
    return bitmaps::xrgb(width, height, [](size_t x, size_t y) {
        const bool block = (x / 8 + y / 8) % 2;
        return Rgb{uint8_t(block ? 230 : x * 4), uint8_t(y * 5), uint8_t(block ? 20 : 200)};
    });
}

// Largest difference over all pixels in any of the first three channels rgbAt returns. It walks
// a's size, so b must be at least as large; 0 means the colours are identical.
int maxDifference(const CGImage& a, const CGImage& b) {
    int worst = 0;
    for (size_t y = 0; y < a.height(); ++y)
        for (size_t x = 0; x < a.width(); ++x)
            for (size_t c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(bitmaps::rgbAt(a, x, y)[c] - bitmaps::rgbAt(b, x, y)[c]));
    return worst;
}

// The -1 starts differ from every TJSAMP_ and TJCS_ value, so a field left unset cannot pass as
// 4:4:4 or as gray.
struct JpegHeader {
    int width = 0, height = 0, subsampling = -1, colorspace = -1;
};

JpegHeader readJpegHeader(const std::vector<uint8_t>& jpeg) {
    JpegHeader h;
    // A fresh decompressor for each call, destroyed before returning. Only the header is parsed,
    // and no pixels are decoded.
    tjhandle handle = tjInitDecompress();
    tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &h.width, &h.height, &h.subsampling, &h.colorspace);
    tjDestroy(handle);
    return h;
}

TEST(ImageCodec, JpegAtBestQualityKeepsColourEdges) {
    const CGImageRef original = colourful(64, 48);
    const auto jpeg = UIImageJPEGRepresentation(UIImage::imageWithCGImage(original), 1.0);
    ASSERT_TRUE(jpeg);
    const JpegHeader header = readJpegHeader(*jpeg);
    // 4:4:4 keeps a chroma sample for every pixel, so the hard colour edges between blocks are not
    // averaged across neighbouring pixels.
    EXPECT_EQ(header.subsampling, TJSAMP_444);
    const auto decoded = ImageCodec::decode(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image->layout(), CGPixelLayout::XRGB);
    // Within 8 levels per channel at best quality. The rough encode below must exceed that same
    // bound.
    EXPECT_LE(maxDifference(*original, *decoded->image), 8);

    // Lower quality: smaller and less exact, so the quality does reach the encoder.
    const auto rough = UIImageJPEGRepresentation(UIImage::imageWithCGImage(original), 0.3);
    ASSERT_TRUE(rough);
    EXPECT_LT(rough->size(), jpeg->size());
    EXPECT_GT(maxDifference(*original, *ImageCodec::decode(*rough)->image), 8);
}

TEST(ImageCodec, GrayImagesMakeGrayJpeg) {
    const CGContextRef gray =
        CGBitmapContextCreate(nullptr, 16, 8, 8, 0, CGColorSpaceCreateDeviceGray(), kCGImageAlphaNone);
    // Drawing the colour picture into an 8-bit gray context with no alpha gives a one-channel
    // image, which must reach the JPEG as one gray component.
    CGContextDrawImage(gray, CGRectMake(0, 0, 16, 8), colourful(16, 8));
    const auto jpeg =
        UIImageJPEGRepresentation(UIImage::imageWithCGImage(CGBitmapContextCreateImage(gray)), 1.0);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(readJpegHeader(*jpeg).colorspace, TJCS_GRAY);
    const auto decoded = ImageCodec::decode(*jpeg);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->image->layout(), CGPixelLayout::Gray);
}

TEST(ImageCodec, EncodersWriteThePictureAsDisplayed) {
    const CGImageRef stored = bitmaps::numbered(3, 2);
    // Stored 3 wide and 2 tall; the Right orientation displays it 2 wide and 3 tall, and the
    // encoders must bake that turn into the pixels.
    const auto turned = UIImage::imageWithCGImage(stored, 1, UIImageOrientation::Right);
    const auto png = UIImagePNGRepresentation(turned);
    ASSERT_TRUE(png);
    const auto decoded = ImageCodec::decode(*png);
    ASSERT_TRUE(decoded);
    const CGImage& shown = *decoded->image;
    ASSERT_EQ(shown.width(), 2u);
    ASSERT_EQ(shown.height(), 3u);
    // Turned clockwise: the stored bottom-left pixel comes to the top left.
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 2; ++c)
            EXPECT_EQ(bitmaps::rgbAt(shown, c, r), bitmaps::rgbAt(*stored, r, 1 - c));
    const auto jpeg = UIImageJPEGRepresentation(turned, 1);
    ASSERT_TRUE(jpeg);
    // The JPEG encoder turns the picture too: its frame is 2 wide, not the stored 3.
    EXPECT_EQ(readJpegHeader(*jpeg).width, 2);
}

TEST(ImageCodec, PngRoundTripIsExact) {
    const CGImageRef original = colourful(20, 10);
    // An opaque picture must come back as XRGB, with no alpha channel added, identical to the last
    // bit.
    const auto opaque = ImageCodec::decode(*ImageCodec::encodePNG(*original));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->image->layout(), CGPixelLayout::XRGB);
    EXPECT_EQ(maxDifference(*original, *opaque->image), 0);

    // Premultiplied pixels survive the straight alpha of the file.
    const CGContextRef context =
        CGBitmapContextCreate(nullptr, 4, 1, 8, 0, CGColorSpaceCreateDeviceRGB(),
                              kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Little);
    // Four pixels from opaque down to fully clear. At alpha 0 every premultiplied colour byte is 0
    // as well.
    const CGFloat alphas[] = {1, 0.5, 0.2, 0};
    for (int i = 0; i < 4; ++i) {
        CGContextSetRGBFillColor(context, 0.9, 0.4, 0.1, alphas[i]);
        CGContextFillRect(context, CGRectMake(i, 0, 1, 1));
    }
    const CGImageRef translucent = CGBitmapContextCreateImage(context);
    const auto decoded = ImageCodec::decode(*ImageCodec::encodePNG(*translucent));
    ASSERT_TRUE(decoded);
    // The comparison below treats the decoded RGBA as premultiplied like the source, so the trip
    // through the file's straight alpha must land on the same bytes.
    ASSERT_EQ(decoded->image->layout(), CGPixelLayout::RGBA);
    for (size_t x = 0; x < 4; ++x) {
        // The source is premultiplied-first in 32-bit little-endian words, so its bytes lie in
        // memory as B, G, R, A. Indices 2, 1, 0, 3 reorder them to R, G, B, A.
        const uint8_t* bgra = translucent->row(0) + 4 * x;
        const uint8_t* rgba = decoded->image->row(0) + 4 * x;
        EXPECT_EQ((std::array{rgba[0], rgba[1], rgba[2], rgba[3]}),
                  (std::array{bgra[2], bgra[1], bgra[0], bgra[3]}))
            << x;
    }
}

// Bitwise CRC-32 as PNG chunks carry it. The register starts all ones, and each byte is xored in
// and shifted out one bit at a time. 0 - (crc & 1) is an all-ones mask exactly when the low bit is
// set, so the polynomial is xored in only then. The result is inverted at the end.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// Appends v most significant byte first, as PNG stores lengths, sizes and checksums: 13 becomes 00
// 00 00 0D.
void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

// A PNG signature and a valid header chunk claiming the given size, nothing else.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    // The eight-byte PNG signature, then one IHDR chunk laid out as length, type, data, and the
    // CRC over type and data.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
    putBigEndian(chunk, width);
    putBigEndian(chunk, height);
    // Bit depth 8 and colour type 2 (RGB), then compression, filter and interlace methods 0. With
    // the two sizes that makes the 13 data bytes written as the length.
    chunk.insert(chunk.end(), {8, 2, 0, 0, 0});
    putBigEndian(png, 13);
    png.insert(png.end(), chunk.begin(), chunk.end());
    // The CRC covers the 17 bytes of type and data, not the length.
    putBigEndian(png, crc32(chunk.data(), chunk.size()));
    return png;
}

// A real small JPEG whose frame header is rewritten to claim the given size.
std::vector<uint8_t> jpegClaiming(uint16_t width, uint16_t height) {
    // A genuine 16 x 16 encode, so everything past the frame header still parses.
    auto jpeg = *ImageCodec::encodeJPEG(*colourful(16, 16), 90);
    // Scans from past the two-byte start-of-image marker for the baseline frame marker FF C0; i +
    // 8 < size keeps the width bytes inside the buffer. If no such marker turns up, the JPEG comes
    // back as encoded.
    for (size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            // After the marker come a two-byte length and a precision byte, so the height sits at
            // i + 5 and the width at i + 7, each big-endian. For example, 20000 is written as
            // 0x4E, 0x20.
            jpeg[i + 5] = uint8_t(height >> 8), jpeg[i + 6] = uint8_t(height);
            jpeg[i + 7] = uint8_t(width >> 8), jpeg[i + 8] = uint8_t(width);
            break;
        }
    return jpeg;
}

TEST(ImageCodec, RejectsBrokenAndHugeInput) {
    const auto jpeg = *ImageCodec::encodeJPEG(*colourful(64, 48), 90);
    const auto png = *ImageCodec::encodePNG(*colourful(64, 48));
    // The first n bytes of v; n must not exceed v.size().
    auto cut = [](const std::vector<uint8_t>& v, size_t n) {
        return std::vector<uint8_t>(v.begin(), v.begin() + n);
    };
    auto corruptHeader = jpeg;
    // Bytes 2 to 39 become 0xFF, leaving the start-of-image marker so the file still opens like a
    // JPEG.
    std::fill(corruptHeader.begin() + 2, corruptHeader.begin() + 40, 0xFF);
    const std::string text = "just some text, not a picture";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", std::vector<uint8_t>(text.begin(), text.end())},
        {"jpeg signature only", cut(jpeg, 3)},
        {"png signature only", cut(png, 8)},
        {"truncated jpeg", cut(jpeg, jpeg.size() / 2)},
        {"truncated png", cut(png, png.size() / 2)},
        {"corrupt jpeg header", corruptHeader},
        {"png header of 20000 x 20000", pngHeader(20000, 20000)},
        {"jpeg claiming 20000 x 20000", jpegClaiming(20000, 20000)},
        {"jpeg claiming 12000 x 9000", jpegClaiming(12000, 9000)},
        {"png wider than drawing allows", pngHeader(40000, 10)},
    };
    // Every case must decode to nothing, from no bytes at all to well-formed headers whose size
    // alone is too large. 40000 x 10 is only 400,000 pixels, so only its width sets it apart from
    // files that decode.
    for (const Case& c : cases)
        EXPECT_FALSE(ImageCodec::decode(c.bytes)) << c.name;
    // The size limit is read from the header, for both formats.
    for (const auto* bytes : {&jpeg, &png}) {
        // The second argument is a pixel limit checked against the header: 64 * 48 = 3072 passes
        // and 3071 fails, so the limit is inclusive.
        EXPECT_TRUE(ImageCodec::decode(*bytes, 64 * 48));
        EXPECT_FALSE(ImageCodec::decode(*bytes, 64 * 48 - 1));
    }
    // A missing file gives no result through either the codec or UIImage.
    EXPECT_FALSE(ImageCodec::decodeFile("/nonexistent/picture.jpg"));
    EXPECT_FALSE(UIImage::imageWithContentsOfFile("/nonexistent/picture.jpg"));
}

TEST(ImageCodec, AFifoInPlaceOfAPictureIsNoImageAtOnce) {
    // The process id in the name keeps concurrent runs from sharing one FIFO.
    const Fifo fifo(std::filesystem::temp_directory_path() /
                    ("picture-" + std::to_string(::getpid()) + ".jpg"));
    ASSERT_TRUE(fifo.made());
    // Starts engaged, so the check below passes only if the lambda ran and decodeFile returned an
    // empty optional.
    std::optional<ImageCodec::Decoded> decoded = ImageCodec::Decoded{};
    // decodeFile runs inside endsWithoutAWriter, which must report true for this FIFO that nothing
    // writes to.
    EXPECT_TRUE(fifo.endsWithoutAWriter([&] { decoded = ImageCodec::decodeFile(fifo.path()); }));
    EXPECT_FALSE(decoded);
}

// Encodes with turbojpeg directly as progressive 4:2:0 at quality 90. The XRGB rows are read from
// row(0) using the image's own row pitch.
std::vector<uint8_t> progressiveJpeg(const CGImage& image) {
    tjhandle handle = tjInitCompress();
    unsigned char* out = nullptr;
    unsigned long size = 0;
    tjCompress2(handle, image.row(0), int(image.width()), int(image.bytesPerRow()), int(image.height()),
                TJPF_XRGB, &out, &size, TJSAMP_420, 90, TJFLAG_PROGRESSIVE);
    // turbojpeg allocated out, so it is copied into the vector before tjFree releases it.
    std::vector<uint8_t> jpeg(out, out + size);
    tjFree(out);
    tjDestroy(handle);
    return jpeg;
}

// Every prefix of a file is what a cut download or an interrupted copy leaves.
TEST(ImageCodec, JpegsWhoseDataEndsBeforeTheImageAreNoImage) {
    const CGImageRef picture = colourful(64, 48);
    const auto progressive = progressiveJpeg(*picture);
    ASSERT_TRUE(ImageCodec::decode(progressive));
    int accepted = 0;
    // Every prefix from 2 bytes up to, but not including, the last two bytes. A progressive file's
    // early scans already hold a coarse picture, yet none of these prefixes may decode.
    for (size_t n = 2; n < progressive.size() - 2; ++n)
        accepted += ImageCodec::decode({progressive.data(), n}) ? 1 : 0;
    EXPECT_EQ(accepted, 0) << "cut prefixes of a progressive JPEG taken for pictures";

    // A cut baseline file that ends with an end-of-image marker all the same.
    const auto baseline = *ImageCodec::encodeJPEG(*picture, 90);
    accepted = 0;
    // Each prefix gets FF D9 appended, so an end-of-image marker at the end does not prove the
    // scan data is complete.
    for (size_t n = 2; n < baseline.size() - 2; ++n) {
        std::vector<uint8_t> cut(baseline.begin(), baseline.begin() + std::ptrdiff_t(n));
        cut.insert(cut.end(), {0xFF, 0xD9});
        accepted += ImageCodec::decode(cut) ? 1 : 0;
    }
    EXPECT_EQ(accepted, 0) << "cut baseline JPEGs ending in an end-of-image marker taken for pictures";

    // Bytes between segments are only a warning, and the picture is all there.
    auto padded = baseline;
    // Two zero bytes go just before the first start-of-scan marker FF DA, that is, between
    // segments.
    const auto scan =
        std::search(padded.begin(), padded.end(), std::begin({0xFF, 0xDA}), std::end({0xFF, 0xDA}));
    padded.insert(scan, {0x00, 0x00});
    const auto decoded = ImageCodec::decode(padded);
    ASSERT_TRUE(decoded);
    // LE 0 on a maximum difference demands that the padded file decode to exactly the original's
    // pixels.
    EXPECT_LE(maxDifference(*ImageCodec::decode(baseline)->image, *decoded->image), 0);
}

// Peak resident size of this process; getrusage gives ru_maxrss in kilobytes on Linux. A peak
// cannot fall, so a difference shows how far it rose.
long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A few hundred bytes claiming 10,000 x 10,000 pixels made a 400 MB bitmap before failing.
TEST(ImageCodec, HeadersThatLieAboutTheirSizeAreRefusedBeforeAllocating) {
    const auto jpeg = jpegClaiming(10000, 10000);
    auto png = pngHeader(10000, 10000);
    // An empty IEND chunk with its CRC follows the header, so the file ends properly but carries
    // no image data.
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82});
    // The JPEG stays a few hundred bytes, so any large allocation would come from believing its
    // header.
    ASSERT_LT(jpeg.size(), 1000u);
    const long before = peakResidentKilobytes();
    EXPECT_FALSE(ImageCodec::decode(jpeg));
    EXPECT_FALSE(ImageCodec::decode(png));
    // 64 * 1024 kilobytes is 64 MiB, far below the 400 MB of a 10000 x 10000 bitmap at four bytes
    // a pixel.
    EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024) << "kilobytes";

    // The flattest pictures our encoders write stay well above the bound.
    const CGContextRef flat =
        CGBitmapContextCreate(nullptr, 3000, 3000, 8, 0, CGColorSpaceCreateDeviceGray(), kCGImageAlphaNone);
    // A 3000 x 3000 gray picture with nothing drawn: 9,000,000 pixels that compress about as far
    // as the encoders go. Refusing the lying headers above must not refuse these.
    const CGImageRef blank = CGBitmapContextCreateImage(flat);
    EXPECT_TRUE(ImageCodec::decode(*ImageCodec::encodeJPEG(*blank, 100)));
    EXPECT_TRUE(ImageCodec::decode(*ImageCodec::encodePNG(*blank)));
}

// Appends one chunk: big-endian data length, four-byte type, data, and the CRC of type plus data.
// An empty IEND comes to 12 bytes.
void putChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> chunk(type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    putBigEndian(png, uint32_t(data.size()));
    png.insert(png.end(), chunk.begin(), chunk.end());
    putBigEndian(png, crc32(chunk.data(), chunk.size()));
}

// Two opaque pixels whose colour samples are all value, in 16 bits, as tools other than ours
// write them.
std::vector<uint8_t> sixteenBitPng(uint8_t colourType, int samplesPerPixel, uint16_t value,
                                   bool linearGamma) {
    // A 2 x 1 PNG of the given 16-bit colour type with no colour chunk beyond an optional gAMA, so
    // the decoder must fall back to a default.
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, 2);
    putBigEndian(header, 1);
    // Bit depth 16, with compression, filter and interlace methods 0.
    header.insert(header.end(), {16, colourType, 0, 0, 0});
    putChunk(png, "IHDR", header);
    if (linearGamma) {
        std::vector<uint8_t> gamma;
        // gAMA stores the gamma times 100000, so 100000 is a gamma of 1, that is, linear light.
        putBigEndian(gamma, 100000);
        putChunk(png, "gAMA", gamma);
    }
    std::vector<uint8_t> row = {0}; // no filter
    // Colour types 4 and 6 carry alpha as each pixel's last sample. It is set to 0xFFFF here so
    // both pixels stay opaque.
    const bool alpha = colourType & 4;
    // Two pixels of big-endian samples follow the filter byte; RGBA gives 1 + 2 * 4 * 2 = 17
    // bytes.
    for (int i = 0; i < 2 * samplesPerPixel; ++i) {
        const uint16_t sample = alpha && i % samplesPerPixel == samplesPerPixel - 1 ? 0xFFFF : value;
        row.insert(row.end(), {uint8_t(sample >> 8), uint8_t(sample)});
    }
    // IDAT holds a zlib stream, which compress writes. compressBound sizes the buffer for the
    // worst case, and resize trims it to what was used.
    std::vector<uint8_t> deflated(compressBound(uLong(row.size())));
    uLongf size = uLongf(deflated.size());
    compress(deflated.data(), &size, row.data(), uLong(row.size()));
    deflated.resize(size);
    putChunk(png, "IDAT", deflated);
    putChunk(png, "IEND", {});
    return png;
}

TEST(ImageCodec, SixteenBitPngWithoutColourInformationIsReadAsSrgb) {
    struct Case {
        const char* name;
        uint8_t colourType;
        int samples;
        bool linearGamma;
        int expected;
    };
    // 0x8000 is just over half of 0xFFFF and, read as sRGB, becomes about 128 of 255. With a
    // linear gamma stated, the same sample is expected to come out brighter, about 186.
    const Case cases[] = {
        {"gray", 0, 1, false, 128},
        {"rgb", 2, 3, false, 128},
        {"gray and alpha", 4, 2, false, 128},
        {"rgba", 6, 4, false, 128},
        {"gray, linear gamma stated", 0, 1, true, 186}, // the file's own gamma still holds
    };
    for (const auto& c : cases) {
        const auto decoded =
            ImageCodec::decode(sixteenBitPng(c.colourType, c.samples, 0x8000, c.linearGamma));
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_NEAR(bitmaps::rgbAt(*decoded->image, 1, 0)[0], c.expected, 1) << c.name;
    }
}

} // namespace
