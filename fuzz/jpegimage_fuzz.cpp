// The JPEG reader. Any bytes either decode to a picture whose pixel bytes are
// three per pixel of its size, or are refused with JpegError; a picture
// written here by libjpeg's encoder (quality 100, no chroma subsampling)
// decodes to its size and to pixels within a few levels of those written (a
// grey one to equal red, green and blue); the same picture with the size in
// its frame header changed decodes to the new size, or is refused as too large
// when it claims more than the bound, before any pixel memory is taken (a
// side above 65500 pixels is refused by libjpeg itself).
//   input: a mode byte (bit 0: write a picture; bit 1: grey; bit 2: change its
//   claimed size), the width and height bytes, the claimed width and height
//   (two bytes each, big-endian), then the bytes (mode 0) or the pixel
//   values, repeated as needed.
#include "fuzz/support/fuzzsupport.h"
#include "platform/jpegimage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <jpeglib.h>

namespace {

// A picture in memory through libjpeg's encoder: quality 100, every colour
// component at full resolution.
std::string Encode(int width, int height, bool grey, const std::vector<std::uint8_t>& pixels) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(info.input_components);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<std::uint8_t*>(pixels.data()) + stride * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

// The picture with the size in its (only) frame header replaced.
std::string WithClaimedSize(std::string picture, unsigned width, unsigned height) {
    for (std::size_t i = 0; i + 9 < picture.size(); ++i) {
        if (static_cast<unsigned char>(picture[i]) == 0xFF && static_cast<unsigned char>(picture[i + 1]) == 0xC0) {
            picture[i + 5] = static_cast<char>(height >> 8);
            picture[i + 6] = static_cast<char>(height & 0xFF);
            picture[i + 7] = static_cast<char>(width >> 8);
            picture[i + 8] = static_cast<char>(width & 0xFF);
            break;
        }
    }
    return picture;
}

// The decoded picture, or the refusal's message (which is never empty).
std::string Decode(std::string_view bytes, RgbImage& image) {
    try {
        image = DecodeJpeg(bytes);
    } catch (const JpegError& e) {
        FUZZ_CHECK(std::string(e.what()).starts_with("JPEG error: ") ||
                       (bytes.empty() && std::string(e.what()) == "Empty JPEG data"),
                   std::string("refused with ") + e.what());
        return e.what();
    }
    const auto pixels = static_cast<unsigned long long>(image.width) * static_cast<unsigned long long>(image.height);
    FUZZ_CHECK(image.width > 0 && image.height > 0 && pixels <= kMaxJpegPixels && image.pixels.size() == pixels * 3,
               "decoded " + std::to_string(image.width) + " x " + std::to_string(image.height) + " in " +
                   std::to_string(image.pixels.size()) + " bytes");
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    const int width = 1 + input.byte() % 48;
    const int height = 1 + input.byte() % 48;
    unsigned sizeBytes[4];
    for (unsigned& b : sizeBytes) b = input.byte();
    const unsigned claimedWidth = sizeBytes[0] << 8 | sizeBytes[1];
    const unsigned claimedHeight = sizeBytes[2] << 8 | sizeBytes[3];
    const std::string rest = input.rest();
    RgbImage image;
    if (!(mode & 1)) {
        Decode(rest, image);
        return 0;
    }

    const bool grey = mode & 2;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * (grey ? 1 : 3)));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = rest.empty() ? 128 : static_cast<std::uint8_t>(rest[i % rest.size()]);
    const std::string picture = Encode(width, height, grey, pixels);
    const std::string what = std::to_string(width) + " x " + std::to_string(height) + (grey ? " grey" : " colour");
    FUZZ_CHECK(Decode(picture, image).empty(), what + " was refused");
    FUZZ_CHECK(image.width == width && image.height == height,
               what + " decoded as " + std::to_string(image.width) + " x " + std::to_string(image.height));
    for (std::size_t p = 0; p < static_cast<std::size_t>(width * height); ++p) {
        for (std::size_t c = 0; c < 3; ++c) {
            const int written = grey ? pixels[p] : pixels[p * 3 + c];
            const int read = image.pixels[p * 3 + c];
            FUZZ_CHECK(std::abs(read - written) <= (grey ? 2 : 12),
                       what + ": pixel " + std::to_string(p) + " component " + std::to_string(c) + " written " +
                           std::to_string(written) + " read " + std::to_string(read));
            if (grey) FUZZ_CHECK(read == image.pixels[p * 3], what + ": a grey pixel has colour");
        }
    }

    if (!(mode & 4) || claimedWidth == 0 || claimedHeight == 0) return 0;
    const std::string claimed = WithClaimedSize(picture, claimedWidth, claimedHeight);
    const bool tooLarge = static_cast<unsigned long long>(claimedWidth) * claimedHeight > kMaxJpegPixels;
    // libjpeg itself refuses a side above 65500 pixels, with its own message.
    const bool libjpegRefuses = claimedWidth > 65500 || claimedHeight > 65500;
    const std::string refusal = Decode(claimed, image);
    const std::string claim =
        what + " claiming " + std::to_string(claimedWidth) + " x " + std::to_string(claimedHeight);
    if (libjpegRefuses) {
        FUZZ_CHECK(!refusal.empty(), claim + " was decoded");
    } else if (tooLarge) {
        FUZZ_CHECK(refusal == "JPEG error: the picture is too large",
                   claim + ": " + (refusal.empty() ? "decoded" : refusal));
    } else {
        FUZZ_CHECK(refusal.empty(), claim + " was refused: " + refusal);
        FUZZ_CHECK(image.width == static_cast<int>(claimedWidth) && image.height == static_cast<int>(claimedHeight),
                   claim + " decoded otherwise");
    }
    return 0;
}
