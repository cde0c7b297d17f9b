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
    ASSERT_EQ(image.pixels.size(), size_t(168 * 72 * 3));
    // Top left: the dark blue sky; bottom row: light ground line or orange bars, never black.
    EXPECT_LT(image.pixels[0], 40);
    EXPECT_GT(image.pixels[2], 80);
}

TEST(DecodeJpeg, BytesThatAreNoPictureAreRefused) {
    const std::string picture = ReadWholeFile(kPicture);
    for (const std::string& bad : {std::string(), std::string("not a picture at all"), picture.substr(0, 20),
                                   std::string("\xFF\xD8\xFF\xE0", 4)}) {
        EXPECT_THROW(DecodeJpeg(bad), JpegError) << bad.size() << " bytes";
    }
}

TEST(DecodeJpeg, ACutPictureStillDecodesWhatItHas) {
    // libjpeg fills what is missing and warns; the picture keeps its size.
    const std::string picture = ReadWholeFile(kPicture);
    const RgbImage image = DecodeJpeg(picture.substr(0, picture.size() * 2 / 3));
    EXPECT_EQ(image.width, 168);
    EXPECT_EQ(image.height, 72);
}

}  // namespace
