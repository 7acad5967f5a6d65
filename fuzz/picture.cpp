// A picture file (BMP) through the picture loader and into an off-screen picture.
#include "FuzzHarness.h"
#include "platform/Picture.h"

using namespace dmbj;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginRun();
    fuzz::PutFile(QStringLiteral("picture.bmp"), data, size);
    QString error;
    const std::optional<QImage> image = LoadPictureFile(fuzz::DataFilePath(QStringLiteral("picture.bmp")), &error);
    if (!image) {
        // A load that fails must also say why.
        DMBJ_FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    DMBJ_FUZZ_CHECK(image->format() == QImage::Format_RGB32);
    DMBJ_FUZZ_CHECK(image->width() <= 16384 && image->height() <= 16384);
    // Starting at 1 x 1 lets the size check below show that SetImage took over the size of the
    // image.
    Picture picture(1, 1);
    picture.SetImage(*image);
    DMBJ_FUZZ_CHECK(picture.Width() == image->width() && picture.Height() == image->height());
    // Reads the far corner, the last pixel inside the picture: (3, 2) for one of 4 x 3.
    picture.Pixel(picture.Width() - 1, picture.Height() - 1);
    return 0;
}
