/*
 * Checks how the image export options are read from XML, written back and turned into sizes,
 * qualities and extensions. The reading tests share a helper that parses a snippet into a copy of
 * given start options, which shows what a read resets and what it leaves alone. A full read covers
 * the whole record, while a presentation read takes the capture settings and leaves the file
 * settings as they were. The last two tests use no XML and check the arithmetic and the fallbacks
 * directly.
 */
#include "Dialogs/Export/Image/ImageExportOptions.h"

#include "Profiles/ProfileProxies/PresentationPart.h"
#include "Support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using Options::ImageExportOptions;

// Reads <ImageExport .../> with the given attributes and children.
ImageExportOptions readFrom(const std::string& attributesAndChildren, bool presentationOnly = false,
    const ImageExportOptions& start = ImageExportOptions())
{
    // Works on a copy, so one start value can serve several reads. The text below only opens the
    // element: the caller's string has to close it, with "/>" or with ">", children and the end
    // tag.
    ImageExportOptions options = start;
    const std::string text = "<ImageExport " + attributesAndChildren;
    XmlDocument document = XmlDocument::parse(text.c_str(), text.size());
    if (presentationOnly)
        options.readPresentation(document.root());
    else
        options.readFromElement(document.root());
    return options;
}

TEST(ImageExportOptionsTest, OutOfRangeValuesFallBack)
{
    // The member pointer lets one table check different fields. A missing imageFormat is derived
    // from the ending of baseName (webp gives 2, no ending gives 1), but a written '0' wins over
    // "x.jpg". jpegQuality is clamped to 0 to 100, while a sourceMode of 2 or -1 falls back to 0,
    // and videoQuality falls back to 2 even when empty.
    struct Case {
        std::string xml;
        int ImageExportOptions::*field;
        int expected;
    } cases[] = {
        { "baseName='shot.webp'/>", &ImageExportOptions::imageFormat, 2 },
        { "baseName='screenshot'/>", &ImageExportOptions::imageFormat, 1 },
        { "imageFormat='0' baseName='x.jpg'/>", &ImageExportOptions::imageFormat, 0 },
        { "imageFormat='' baseName='x.png'/>", &ImageExportOptions::imageFormat, 0 },
        { "jpegQuality='150'/>", &ImageExportOptions::jpegQuality, 100 },
        { "jpegQuality='-5'/>", &ImageExportOptions::jpegQuality, 0 },
        { "sourceMode='2'/>", &ImageExportOptions::sourceMode, 0 },
        { "sourceMode='-1'/>", &ImageExportOptions::sourceMode, 0 },
        { "sourceMode=''/>", &ImageExportOptions::sourceMode, 0 },
        { "sourceMode='1'/>", &ImageExportOptions::sourceMode, 1 },
        { "videoResolution='7'/>", &ImageExportOptions::videoResolution, 0 },
        { "videoQuality='9'/>", &ImageExportOptions::videoQuality, 2 },
        { "videoQuality=''/>", &ImageExportOptions::videoQuality, 2 },
        { "videoRange='3'/>", &ImageExportOptions::videoRange, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(readFrom(c.xml).*c.field, c.expected) << c.xml;
}

TEST(ImageExportOptionsTest, ProfileReadKeepsWhatIsAbsent)
{
    // The start values differ from what the reads would otherwise produce, so a kept field can be
    // told from a reset one.
    ImageExportOptions start;
    start.sourceMode = 1;
    start.customSize = { 640, 480 };
    start.jpegQuality = 33;
    const ImageExportOptions full = readFrom("><lastRequestedSize cx='800' cy='600'/></ImageExport>", false, start);
    // The element has no customSize, so a full read fills it from lastRequestedSize.
    EXPECT_EQ(full.customSize, (ImageExportOptions::Size { 800, 600 }));
    // A full read also resets what is absent: the 1 from the start value is gone.
    EXPECT_EQ(full.sourceMode, 0);
    const ImageExportOptions profile = readFrom(
        "jpegQuality='90'><lastRequestedSize cx='800' cy='600'/></ImageExport>", true, start);
    // The profile read does not fill customSize from the last request, and an absent sourceMode
    // stays at 1.
    EXPECT_EQ(profile.customSize, (ImageExportOptions::Size { 640, 480 }));
    EXPECT_EQ(profile.sourceMode, 1);
    EXPECT_EQ(profile.lastRequestedSize, (ImageExportOptions::Size { 800, 600 }));
    EXPECT_EQ(profile.jpegQuality, 33); // the file group is not a profile's
    // The flag is static, so left on it would carry over into later reads.
    EXPECT_FALSE(LoadableFromXML::s_mergeFlag);
}

TEST(ImageExportOptionsTest, WrittenRecordReadsBackAndPresentationPartWritesCaptureOnly)
{
    ImageExportOptions written;
    written.captureCursor = true;
    written.sourceMode = 1;
    // Two separate bits, one of them high, to show that the mask survives the trip through text.
    written.sourceWindows = (1u << 11) | (1u << 29);
    written.customVideoSize = { 1280, 720 };
    written.setImageFormat(ImageExportOptions::WebP);
    written.webpQuality = 55;
    written.videoOutput.setExportPath(QStringLiteral("/videos"));
    XmlDocument document("ImageExport");
    XmlElement root = document.root();
    written.writeToElement(root);
    ImageExportOptions read;
    read.readFromElement(document.root());
    EXPECT_TRUE(read.captureCursor);
    EXPECT_EQ(read.sourceMode, 1);
    EXPECT_EQ(read.sourceWindows, written.sourceWindows);
    EXPECT_EQ(read.customVideoSize, written.customVideoSize);
    EXPECT_EQ(read.imageFormat, ImageExportOptions::WebP);
    // The extension has to agree with the format after the read, not just the number.
    EXPECT_EQ(read.extension, QStringLiteral("webp"));
    EXPECT_EQ(read.webpQuality, 55);
    EXPECT_EQ(read.videoOutput.exportPath, QStringLiteral("/videos"));

    // The part wraps the options together with the reader to use, so the same element type can be
    // written and read for its capture settings alone.
    ProfileProxies::PresentationPart<ImageExportOptions> part(written, &ImageExportOptions::readPresentation);
    XmlDocument partDocument("ImageExport");
    XmlElement partRoot = partDocument.root();
    part.writeToElement(partRoot);
    // sourceMode belongs to the capture settings and is written; the image format and the video
    // output belong to the file settings and are left out.
    EXPECT_FALSE(partRoot.attribute("sourceMode").isNull());
    EXPECT_TRUE(partRoot.attribute("imageFormat").isNull());
    EXPECT_TRUE(partRoot.firstChild("videoOutput").isNull());

    // Read through the part, the whole record's element lays its capture settings only.
    ImageExportOptions laid;
    ProfileProxies::PresentationPart<ImageExportOptions> reader(laid, &ImageExportOptions::readPresentation);
    reader.readFromElement(document.root());
    EXPECT_EQ(laid.sourceMode, 1);
    EXPECT_EQ(laid.customVideoSize, written.customVideoSize);
    // Only shows that the record's file settings did not get in, so the test does not depend on
    // the exact defaults.
    EXPECT_NE(laid.imageFormat, ImageExportOptions::WebP);
    EXPECT_NE(laid.webpQuality, 55);
}

TEST(ImageExportOptionsTest, SizesQualitiesAndExtensions)
{
    ImageExportOptions options;
    // Without a chosen resolution the given size is used, with each side lowered to an even
    // number: 1001 x 601 becomes 1000 x 600.
    EXPECT_EQ(options.videoFrameSize({ 1001, 601 }), (ImageExportOptions::Size { 1000, 600 }));
    // 4 selects customVideoSize. The argument 10 x 10 is then ignored, and 1919 x 1081 becomes
    // 1918 x 1080.
    options.videoResolution = 4;
    options.customVideoSize = { 1919, 1081 };
    EXPECT_EQ(options.videoFrameSize({ 10, 10 }), (ImageExportOptions::Size { 1918, 1080 }));
    options.jpegQuality = 70;
    // The ending is compared without regard to case. -1 means no quality of its own, which
    // QImage::save takes as its default.
    EXPECT_EQ(options.qualityForFile(QStringLiteral("/a/b.PNG")), -1);
    EXPECT_EQ(options.qualityForFile(QStringLiteral("/a/b.tiff")), -1);
    EXPECT_EQ(options.qualityForFile(QStringLiteral("/a/b.JPEG")), 70);
    options.setQualityForFormat(ImageExportOptions::WebP, 120);
    EXPECT_EQ(options.webpQuality, 100);
    EXPECT_EQ(ImageExportOptions::extensionForFormat(7), QStringLiteral("png"));
    // An unknown extension returns false and must leave the caller's value as it was.
    int format = 5;
    EXPECT_FALSE(ImageExportOptions::formatForExtension(QStringLiteral("gif"), format));
    EXPECT_EQ(format, 5);
}

TEST(ImageExportOptionsTest, FitToAspect)
{
    // The ratio is width over height, and the side that is too long shrinks: 1000 x 500 becomes
    // 500 x 500 for 1.0 and 1000 x 250 for 4.0. A ratio of 0 changes nothing, no side drops below
    // 1, and a step of 0 still works. Sizes move in whole steps from the old value: 999 less 50
    // steps of 10 is 499, not 500.
    struct Case {
        ImageExportOptions::Size size;
        int step;
        double ratio;
        ImageExportOptions::Size expected;
    } cases[] = {
        { { 1000, 500 }, 2, 1.0, { 500, 500 } },
        { { 1000, 500 }, 2, 4.0, { 1000, 250 } },
        { { 1000, 500 }, 2, 0.0, { 1000, 500 } },
        { { 1, 1 }, 1, 0.01, { 1, 1 } },
        { { 1000, 500 }, 0, 1.5, { 750, 500 } },
        { { 999, 500 }, 10, 1.0, { 499, 500 } },
    };
    for (const Case& c : cases) {
        const ImageExportOptions::Size fitted = ImageExportOptions::fitToAspect(c.size, c.step, c.ratio);
        EXPECT_EQ(fitted, c.expected) << c.size.width << "x" << c.size.height << " " << c.ratio << " -> "
                                      << fitted.width << "x" << fitted.height;
    }
}

} // namespace
