// Decoding the JPEG picture of the number statistics window with libjpeg.
#include "platform/jpegimage.h"

#include <gtest/gtest.h>

#include "platform/textfile.h"

namespace {

const std::string kPicture = HALVICOR_PICTURE_JPG;

TEST(DecodeJpeg, ThePictureDecodesToRgbPixels) {
    const RgbImage image = DecodeJpeg(ReadWholeFile(kPicture));
    EXPECT_EQ(image.width, 168);
    EXPECT_EQ(image.height, 72);
    // Three bytes per pixel in RGB order, so 168 x 72 x 3 = 36288 bytes.
    ASSERT_EQ(image.pixels.size(), size_t(168 * 72 * 3));
    // Top left: the dark blue sky; bottom row: light ground line or orange bars, never black.
    EXPECT_LT(image.pixels[0], 40);
    // Index 0 is the red and index 2 the blue of the first pixel.
    EXPECT_GT(image.pixels[2], 80);
}

TEST(DecodeJpeg, BytesThatAreNoPictureAreRefused) {
    const std::string picture = ReadWholeFile(kPicture);
    // Empty input, plain text, the first 20 bytes of the real picture, and four header bytes with
    // nothing after them.
    for (const std::string& bad : {std::string(), std::string("not a picture at all"), picture.substr(0, 20),
                                   std::string("\xFF\xD8\xFF\xE0", 4)}) {
        EXPECT_THROW(DecodeJpeg(bad), JpegError) << bad.size() << " bytes";
    }
}

TEST(DecodeJpeg, ACutPictureStillDecodesWhatItHas) {
    // libjpeg fills what is missing and warns; the picture keeps its size.
    const std::string picture = ReadWholeFile(kPicture);
    // Only the first two thirds of the bytes are kept; the size comes from the header, which is
    // still whole.
    const RgbImage image = DecodeJpeg(picture.substr(0, picture.size() * 2 / 3));
    EXPECT_EQ(image.width, 168);
    EXPECT_EQ(image.height, 72);
}

// The picture with the size in its frame header replaced.
std::string WithClaimedSize(std::string picture, unsigned width, unsigned height) {
    // The scan stops nine bytes before the end, so every index written below stays inside the
    // string.
    for (size_t i = 0; i + 9 < picture.size(); ++i) {
        const auto marker = static_cast<unsigned char>(picture[i + 1]);
        if (static_cast<unsigned char>(picture[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // Height then width are stored as big-endian 16-bit values, e.g. 4097 becomes bytes
            // 0x10 and 0x01.
            picture[i + 5] = static_cast<char>(height >> 8);
            picture[i + 6] = static_cast<char>(height & 0xFF);
            picture[i + 7] = static_cast<char>(width >> 8);
            picture[i + 8] = static_cast<char>(width & 0xFF);
            return picture;
        }
    }
    ADD_FAILURE() << "no frame header";
    return picture;
}

TEST(DecodeJpeg, APictureClaimingMorePixelsThanTheBoundIsRefusedBeforeItsPixels) {
    const std::string picture = ReadWholeFile(kPicture);
    struct Case {
        unsigned width, height;
        bool refused;
    };
    // The bound is on the product: 4096 x 4096 = 16777216 passes, 4097 x 4096 = 16781312 fails,
    // and 65500 x 256 = 16768000 passes while 65500 x 257 = 16833500 fails.
    for (const Case c : {Case{65500, 65500, true}, Case{4097, 4096, true}, Case{65500, 257, true},
                         Case{4096, 4096, false}, Case{65500, 256, false}}) {
        const std::string claimed = WithClaimedSize(picture, c.width, c.height);
        if (c.refused) {
            try {
                DecodeJpeg(claimed);
                ADD_FAILURE() << c.width << " x " << c.height << " was decoded";
            } catch (const JpegError& e) {
                EXPECT_STREQ(e.what(), "JPEG error: the picture is too large") << c.width << " x " << c.height;
            }
        } else {
            // Accepted sizes still decode though the real data covers far fewer pixels; the output
            // takes the claimed size.
            const RgbImage image = DecodeJpeg(claimed);
            EXPECT_EQ(image.width, int(c.width));
            EXPECT_EQ(image.pixels.size(), size_t(c.width) * c.height * 3);
        }
    }
}

}  // namespace
