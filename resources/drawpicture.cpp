// Draws the picture of the tickets numbers statistics window and writes it as
// a JPEG file with libjpeg: three digit balls above a small column chart.
// Run by hand (target `drawpicture`) when the picture is to change; the
// program ships the JPEG file in resources/pictures/.
#include <jpeglib.h>

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <vector>

namespace {

QImage DrawPicture() {
    // RGB888 keeps three bytes per pixel in red, green, blue order. That is the layout WriteJpeg
    // declares with three components and JCS_RGB, so its rows go to libjpeg without conversion.
    QImage image(168, 72, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0, 40, 110));
    sky.setColorAt(1, QColor(0, 110, 140));
    p.fillRect(image.rect(), sky);

    // A column chart of counts along the bottom.
    const int heights[] = {14, 26, 18, 34, 22, 40, 30, 16, 28, 20};
    for (int i = 0; i < 10; ++i) {
        // Bars start 15.5 apart and are 11 wide, standing on y = 66; the last, i = 9, spans x
        // 147.5 to 158.5 and rises 20 to y = 46.
        const QRectF bar(8 + i * 15.5, 66 - heights[i], 11, heights[i]);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0, QColor(255, 170, 60));
        shade.setColorAt(1, QColor(205, 85, 0));
        p.fillRect(bar, shade);
    }
    p.setPen(QPen(QColor(230, 240, 255), 1.5));
    p.drawLine(QPointF(4, 66.5), QPointF(164, 66.5));

    // Three digit balls.
    const struct {
        qreal x;
        QColor colour;
        const char* digit;
    } balls[] = {{34, QColor(220, 30, 30), "3"}, {84, QColor(30, 150, 60), "1"}, {134, QColor(40, 80, 210), "7"}};
    QFont font("DejaVu Sans", 17, QFont::Bold);
    p.setFont(font);
    // The balls are drawn after the chart and cover it where they meet: a ball of radius 19 at y
    // 24 reaches down to y 43, while the height-40 bar tops out at y 26.
    for (const auto& ball : balls) {
        const QPointF centre(ball.x, 24);
        QRadialGradient shine(centre + QPointF(-6, -6), 24);
        shine.setColorAt(0, Qt::white);
        shine.setColorAt(0.25, ball.colour.lighter(130));
        shine.setColorAt(1, ball.colour.darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(centre, 19, 19);
        p.setBrush(Qt::white);
        p.drawEllipse(centre, 11, 11);
        p.setPen(QColor(20, 20, 40));
        // The 22 by 22 box matches the white disc of radius 11, so the digit is centred on that
        // disc.
        p.drawText(QRectF(centre.x() - 11, centre.y() - 11, 22, 22), Qt::AlignCenter, ball.digit);
    }
    return image;
}

bool WriteJpeg(const QImage& image, const char* path) {
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager is set before jpeg_create_compress; with the standard one, a libjpeg error
    // ends the program instead of returning here.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // libjpeg's defaults depend on in_color_space, so it is set first.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // next_scanline counts the rows written so far, so each pass hands libjpeg the next image
        // row.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // fclose reports whether the buffered data reached the file.
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpicture <output.jpg>\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    return WriteJpeg(DrawPicture(), argv[1]) ? 0 : 1;
}
