#include "tools/make_assets/AssetWriter.h"

#include <cstdio>
#include <memory>
#include <system_error>
#include <turbojpeg.h>

namespace {

constexpr int kJpegQuality = 92;

std::string writePng(const Canvas& canvas, const std::filesystem::path& path) {
    cairo_status_t status = cairo_surface_write_to_png(canvas.surface(), path.c_str());
    return status == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(status);
}

std::string writeBytes(const unsigned char* bytes, size_t size, const std::filesystem::path& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || std::fwrite(bytes, 1, size, file.get()) != size) return "cannot write " + path.string();
    return "";
}

std::string writeJpeg(const Canvas& canvas, const std::filesystem::path& path) {
    std::unique_ptr<void, int (*)(tjhandle)> compressor(tjInitCompress(), &tjDestroy);
    if (!compressor) return "cannot start the JPEG encoder";
    cairo_surface_flush(canvas.surface());
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // Cairo's ARGB32 lies in memory as B, G, R, A on little-endian machines.
    int failed = tjCompress2(compressor.get(), cairo_image_surface_get_data(canvas.surface()), canvas.width(),
                             cairo_image_surface_get_stride(canvas.surface()), canvas.height(), TJPF_BGRA,
                             &jpeg, &size, TJSAMP_444, kJpegQuality, 0);
    std::string error = failed ? tjGetErrorStr2(compressor.get()) : writeBytes(jpeg, size, path);
    tjFree(jpeg);
    return error;
}

bool isJpeg(const std::filesystem::path& path) {
    return path.extension() == ".jpg";
}

} // namespace

std::string writeAsset(const Canvas& canvas, const std::filesystem::path& path) {
    if (!canvas.ok()) return "drawing failed";
    std::filesystem::path temporary = path.parent_path() / ("." + path.filename().string() + ".tmp");
    std::string error = isJpeg(path) ? writeJpeg(canvas, temporary) : writePng(canvas, temporary);
    std::error_code ec;
    if (error.empty()) std::filesystem::rename(temporary, path, ec);
    if (ec) error = ec.message();
    if (!error.empty()) std::filesystem::remove(temporary, ec);
    return error;
}
