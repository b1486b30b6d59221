/*
 * Writes a surface to a PNG file with libpng; SavePng and SavePngWithAlpha both use one helper
 * that differs only in whether the alpha channel is written. The helper opens the file, creates
 * the libpng structures, sets the recovery point for libpng errors, writes the header and then
 * each surface row converted to bytes, and finally reports a failure to close the file.
 */
#include "platform/gfx/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// The error text is optional; a null pointer discards it.
void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

bool WritePng(const Surface& surface, const std::string& path, std::string* error, bool alpha) {
    if (surface.IsEmpty()) {
        SetError(error, "empty surface");
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        SetError(error, path + ": " + std::strerror(errno));
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info structure is made only when the write structure exists.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(file);
        SetError(error, "out of memory");
        return false;
    }
    const size_t channels = alpha ? 4 : 3;
    // One row buffer is reused for every row: width times 3, or times 4 with alpha.
    std::vector<png_byte> row(static_cast<size_t>(surface.Width()) * channels);
    // libpng errors jump back here; the structures are freed and the file is closed, though it may
    // remain partly written.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        SetError(error, path + ": write failed");
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, surface.Width(), surface.Height(), 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.Height(); ++y) {
        const uint32_t* src = surface.Row(y);
        for (size_t x = 0; x < static_cast<size_t>(surface.Width()); ++x) {
            png_byte* out = &row[x * channels];
            // Pixel bits 16-23 are red, 8-15 green, 0-7 blue and 24-31 alpha.
            out[0] = static_cast<png_byte>(src[x] >> 16);
            out[1] = static_cast<png_byte>(src[x] >> 8);
            out[2] = static_cast<png_byte>(src[x]);
            if (alpha) out[3] = static_cast<png_byte>(src[x] >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data can fail to be written on close, so its result decides success.
    bool ok = std::fclose(file) == 0;
    if (!ok) SetError(error, path + ": " + std::strerror(errno));
    return ok;
}

}  // namespace

bool SavePng(const Surface& surface, const std::string& path, std::string* error) {
    return WritePng(surface, path, error, false);
}

bool SavePngWithAlpha(const Surface& surface, const std::string& path, std::string* error) {
    return WritePng(surface, path, error, true);
}

}  // namespace platform
