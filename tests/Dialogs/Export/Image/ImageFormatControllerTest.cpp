/*
 * Checks how the image export window's format and quality boxes work together with the stored
 * export options. Each test fills a shared record and a list of writable formats first, because
 * make() builds the controller from them, and then drives the two combo boxes as a user would.
 * Results are read from the record, from the boxes and from the controller's signal. The last test
 * leaves the list alone and writes real images.
 */
#include "Dialogs/Export/Image/ImageFormatController.h"

#include "Dialogs/Export/Image/ImageExportOptions.h"
#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

namespace {

using Options::ImageExportOptions;

class ImageFormatControllerTest : public ::testing::Test {
protected:
    // The list is static and would outlive the test that set it. Passing an empty one puts the
    // real writer's formats back for the next test.
    ~ImageFormatControllerTest() override { ImageFormatController::setSupportedFormatsForTesting({}); }
    // The controller keeps working on the fixture's record through the pointer, so the record and
    // the format list must be filled in before this call.
    std::unique_ptr<ImageFormatController> make()
    {
        auto controller = std::make_unique<ImageFormatController>(nullptr, format, label, quality, &record);
        controller->init();
        return controller;
    }
    // The parent owns the three widgets below. A controller made in a test body is destroyed
    // before them and before the record it points to.
    QWidget parent;
    QComboBox* format = new QComboBox(&parent);
    QLabel* label = new QLabel(&parent);
    QComboBox* quality = new QComboBox(&parent);
    ImageExportOptions record;
};

TEST_F(ImageFormatControllerTest, WithoutWebPTwoFormatsAreListedAndAStoredWebPBecomesPng)
{
    // "bmp" can be written here but is not offered, so two entries remain.
    ImageFormatController::setSupportedFormatsForTesting({ "png", "jpeg", "bmp" });
    record.setImageFormat(ImageExportOptions::WebP);
    auto controller = make();
    EXPECT_EQ(format->count(), 2);
    EXPECT_EQ(record.imageFormat, ImageExportOptions::Png);
    EXPECT_EQ(record.extension, QStringLiteral("png"));
    // Both JPEG suffixes are accepted in a typed name, while the dialog filter names just one of
    // them.
    EXPECT_EQ(controller->allowedExtensions(), (QStringList { "png", "jpg", "jpeg" }));
    EXPECT_EQ(controller->fileDialogFilter(), QStringLiteral("PNG Image (*.png);;JPEG Image (*.jpg)"));
    // isHidden() looks at the widget's own state. isVisible() would be false in any case, as the
    // parent is not shown.
    EXPECT_TRUE(quality->isHidden());
}

TEST_F(ImageFormatControllerTest, StoredQualitySelectsTheNearestLevel)
{
    ImageFormatController::setSupportedFormatsForTesting({ "png", "jpg", "webp" });
    struct Case {
        int stored;
        const char* level;
    } cases[] = { { 60, "Low" }, { 75, "Medium" }, { 80, "High" }, { 90, "Very High" } };
    // Every round puts a new controller over the same two boxes, so filling them must also work
    // when an earlier controller has used them.
    for (const Case& c : cases) {
        record.setImageFormat(ImageExportOptions::Jpeg);
        record.jpegQuality = c.stored;
        auto controller = make();
        EXPECT_EQ(quality->currentText(), QString::fromLatin1(c.level)) << c.stored;
        EXPECT_FALSE(quality->isHidden());
    }
}

TEST_F(ImageFormatControllerTest, ChoicesReachTheRecordAndTypedSuffixSwitchesSilently)
{
    ImageFormatController::setSupportedFormatsForTesting({ "png", "jpg", "webp" });
    auto controller = make();
    QSignalSpy changed(controller.get(), &ImageFormatController::formatChanged);
    EXPECT_EQ(controller->fileDialogFilter(), QStringLiteral("PNG Image (*.png);;JPEG Image (*.jpg);;WebP Image (*.webp)"));
    // Rows depend on the formats supported, so the row is looked up by its format value.
    format->setCurrentIndex(format->findData(ImageExportOptions::WebP));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(record.extension, QStringLiteral("webp"));
    // An odd value that would be lost if the next choice were written to the wrong format's
    // quality.
    record.jpegQuality = 11;
    quality->setCurrentIndex(3);
    EXPECT_EQ(record.webpQuality, 95);
    EXPECT_EQ(record.jpegQuality, 11);
    // Case does not matter and the long suffix counts as JPEG. The record follows, but
    // formatChanged stays at one emission.
    EXPECT_TRUE(controller->selectFormatForExtension(QStringLiteral("JPEG")));
    EXPECT_EQ(record.imageFormat, ImageExportOptions::Jpeg);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(controller->selectFormatForExtension(QStringLiteral("tiff")));
    // JPEG is already the current format, so false here means that nothing was switched, not that
    // the suffix is unknown.
    EXPECT_FALSE(controller->selectFormatForExtension(QStringLiteral("jpg")));
    format->setCurrentIndex(0);
    EXPECT_TRUE(quality->isHidden());
}

// The formats listed from the real image writer can be written and read back.
TEST_F(ImageFormatControllerTest, ListedFormatsAreWritable)
{
    auto controller = make();
    ASSERT_GE(format->count(), 2);
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int i = 0; i < format->count(); ++i) {
        const int value = format->itemData(i).toInt();
        // Declared before the buffer, which writes straight into it, so the bytes can be decoded
        // while the buffer is still open.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, ImageExportOptions::extensionForFormat(value).toLatin1().constData(),
            record.qualityForFormat(value)))
            << value;
        EXPECT_FALSE(QImage::fromData(bytes).isNull()) << value;
    }
}

} // namespace
