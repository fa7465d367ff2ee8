#include "platform/graphics/JpegCodec.h"

#include "platform/graphics/ImageCodec.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <turbojpeg.h>
// jpeglib.h needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace {

using Handle = std::unique_ptr<void, decltype(&tjDestroy)>;

// As TurboJPEG's TJFLAG_LIMITSCANS: a progressive file of thousands of tiny scans takes minutes.
constexpr int kMaxScans = 500;

// Huffman coding spends at least one bit on the DC code of every 8 x 8 block of the most
// detailed component, and that component spans the whole picture: a complete file holds at
// least one byte per 512 pixels, whatever the picture shows. Checked before the bitmap is
// allocated, so that a few hundred bytes cannot claim 10,000 x 10,000 pixels and their 400 MB.
// Arithmetic coding could go below the bound for flat synthetic pictures, which no camera or
// editor in use writes; those are refused too.
constexpr uint64_t kMaxPixelsPerByte = 512;

// libjpeg warns and goes on when the data ends before the image does, padding the rest with
// gray: such a file is no image for us.
//  - JWRN_JPEG_EOF "Premature end of JPEG file": the file ends early.
//  - JWRN_HIT_MARKER "premature end of data segment": a scan ends early at a marker, as in a cut
//    file that ends with an end-of-image marker.
//  - JWRN_MUST_RESYNC: a restart interval ends early, at the next marker.
// The other warnings are tolerated, as other viewers tolerate them: they concern metadata
// (JWRN_JFIF_MAJOR, JWRN_ADOBE_XFORM, JWRN_BOGUS_ICC), bytes between segments
// (JWRN_EXTRANEOUS_DATA), or codes damaged inside data that is all there (JWRN_HUFF_BAD_CODE,
// JWRN_ARITH_BAD_CODE, JWRN_BOGUS_PROGRESSION, JWRN_NOT_SEQUENTIAL).
bool meansCutShort(int warning) {
    return warning == JWRN_JPEG_EOF || warning == JWRN_HIT_MARKER || warning == JWRN_MUST_RESYNC;
}

// libjpeg's error exit may not return: it jumps back into JpegReader::read, which then gives up.
// Nothing is printed.
struct ErrorExit {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void giveUp(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

void onMessage(j_common_ptr info, int level) {
    if (level < 0 && meansCutShort(info->err->msg_code)) giveUp(info);
}

void onProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) giveUp(info);
}

// One decode. The jump back from libjpeg skips only libjpeg's frames and this object's
// trivial locals; everything that needs freeing is a member, freed by the destructor.
class JpegReader {
public:
    JpegReader() {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = giveUp;
        errors_.manager.emit_message = onMessage;
        progress_.progress_monitor = onProgress;
    }
    ~JpegReader() { jpeg_destroy_decompress(&info_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    CGImageRef read(std::span<const uint8_t> bytes, uint64_t maxPixels, int scaleDenominator) {
        if (setjmp(errors_.jump)) return nullptr;
        jpeg_create_decompress(&info_);
        info_.progress = &progress_;
        jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info_, TRUE);
        if (!acceptable(bytes.size(), maxPixels)) return nullptr;
        const bool gray = info_.jpeg_color_space == JCS_GRAYSCALE;
        info_.out_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_XRGB;
        // The DCT is cut short: each output pixel is the mean of its block, each side rounded up.
        info_.scale_num = 1;
        info_.scale_denom = static_cast<unsigned>(scaleDenominator);
        jpeg_start_decompress(&info_);
        format_ = {info_.output_width, info_.output_height,
                   gray ? (size_t(info_.output_width) + 3) / 4 * 4 : size_t(info_.output_width) * 4,
                   gray ? CGPixelLayout::Gray : CGPixelLayout::XRGB};
        pixels_ = std::make_shared<std::vector<uint8_t>>(format_.bytesPerRow * format_.height);
        while (info_.output_scanline < info_.output_height) {
            JSAMPROW row = pixels_->data() + size_t(info_.output_scanline) * format_.bytesPerRow;
            jpeg_read_scanlines(&info_, &row, 1);
        }
        jpeg_finish_decompress(&info_);
        return std::make_shared<const CGImage>(format_, pixels_, true);
    }

private:
    bool acceptable(size_t fileBytes, uint64_t maxPixels) const {
        const uint64_t width = info_.image_width, height = info_.image_height;
        return ImageCodec::withinLimits(width, height, maxPixels) && info_.jpeg_color_space != JCS_CMYK &&
               info_.jpeg_color_space != JCS_YCCK && fileBytes * kMaxPixelsPerByte >= width * height;
    }

    jpeg_decompress_struct info_{};
    ErrorExit errors_{};
    jpeg_progress_mgr progress_{};
    CGImage::Format format_{};
    std::shared_ptr<std::vector<uint8_t>> pixels_;
};

int encodeFormat(CGPixelLayout layout) {
    switch (layout) {
    case CGPixelLayout::XRGB:
        return TJPF_XRGB;
    case CGPixelLayout::Gray:
        return TJPF_GRAY;
    case CGPixelLayout::BGRA:
        return TJPF_BGRX;
    case CGPixelLayout::RGBA:
        return TJPF_RGBX;
    }
    return TJPF_XRGB;
}

} // namespace

CGImageRef decodeJpeg(std::span<const uint8_t> bytes, uint64_t maxPixels, int scaleDenominator) {
    if (scaleDenominator != 1 && scaleDenominator != 2 && scaleDenominator != 4 && scaleDenominator != 8)
        return nullptr;
    JpegReader reader;
    return reader.read(bytes, maxPixels, scaleDenominator);
}

std::optional<std::vector<uint8_t>> encodeJpeg(const CGImage& image, int quality) {
    Handle handle(tjInitCompress(), &tjDestroy);
    if (!handle) return std::nullopt;
    const bool gray = image.layout() == CGPixelLayout::Gray;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(handle.get(), image.row(0), int(image.width()), int(image.bytesPerRow()),
                               int(image.height()), encodeFormat(image.layout()), &out, &size,
                               gray ? TJSAMP_GRAY : TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    std::optional<std::vector<uint8_t>> result;
    if (rc == 0) result.emplace(out, out + size);
    tjFree(out);
    return result;
}
