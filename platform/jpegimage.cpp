#include "jpegimage.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error through error_exit, which must not return:
// it jumps back to the decoder with the message kept.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (a damaged but readable picture) are not reported.
void OnMessage(j_common_ptr, int) {}

constexpr long kMaxLibjpegMemory = 256L * 1024 * 1024;

// Runs the decompression; returns false with the message set on a fatal
// error. Kept free of objects with destructors, which a longjmp would skip.
bool Decompress(jpeg_decompress_struct& info, ErrorManager& errors, std::string_view bytes, RgbImage& image) {
    if (setjmp(errors.jump)) return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    // libjpeg's own work memory (a progressive picture keeps all its
    // coefficients) is bounded too: past it, it reports a fatal error.
    info.mem->max_memory_to_use = kMaxLibjpegMemory;
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxJpegPixels) {
        std::snprintf(errors.message, sizeof errors.message, "the picture is too large");
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    image.pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

RgbImage DecodeJpeg(std::string_view bytes) {
    if (bytes.empty()) throw JpegError("Empty JPEG data");
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatalError;
    errors.base.emit_message = OnMessage;
    RgbImage image;
    const bool ok = Decompress(info, errors, bytes, image);
    jpeg_destroy_decompress(&info);
    if (!ok) throw JpegError(std::string("JPEG error: ") + errors.message);
    return image;
}
