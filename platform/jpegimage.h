#pragma once
// Decoding a JPEG picture with libjpeg into 8-bit RGB pixels. Display-free:
// the windows turn the pixels into their own image type.
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 3 bytes (R, G, B) per pixel, no padding
};

// The largest picture decoded, in pixels (4096 x 4096): a header of a few
// bytes could otherwise claim gigabytes of pixels.
constexpr unsigned long long kMaxJpegPixels = 4096ull * 4096ull;

// Decodes the bytes of a JPEG file (colour or greyscale). Bytes that are no
// JPEG picture, or a damaged one, raise JpegError with libjpeg's message; a
// picture of more than kMaxJpegPixels pixels raises JpegError "JPEG error:
// the picture is too large" before its pixels are read.
RgbImage DecodeJpeg(std::string_view bytes);
