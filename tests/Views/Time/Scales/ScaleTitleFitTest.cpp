// Vertical scales as wide as their size calculators make them, at display scales 1, 1.5 and 2 and
// in every language of translations/: each is drawn as the right part of the same scale drawn
// much wider, so no title is cut. Calculators and scales made before the display scale was
// measured follow it.
#include "ScaleDoubles.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Axes/AxisTitleTable.h"
#include "Views/Time/Scales/ScaleWindow.h"
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace ScaleTest;

namespace {

// The translations of one translation source file, by source text.
class SourceFileTranslator : public QTranslator {
public:
    // A file that cannot be opened leaves the table empty, which useTranslations() turns into a
    // failure through isEmpty().
    explicit SourceFileTranslator(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Each translation is stored under the source text read just before it. Contexts are
            // not kept, so when the same source occurs twice the later translation wins.
            if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation"))
                m_texts.insert(source, xml.readElementText());
        }
    }
    bool isEmpty() const override { return m_texts.isEmpty(); }
    // An unknown text yields a null string, which Qt takes as not translated and falls back to the
    // source text.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return m_texts.value(QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> m_texts;
};

QStringList translationFiles()
{
    const char* data = std::getenv("TSV_TEST_DATA");
    // Goes two folders up from the test data and into translations: /a/b/c leads to
    // /a/translations.
    const QDir folder(
        QDir::cleanPath(QString::fromLocal8Bit(data ? data : "") + QStringLiteral("/../../translations")));
    QStringList files;
    for (const QString& name : folder.entryList({ QStringLiteral("*.ts") }, QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

// A vertical linear axis of one kind, as the scale windows beside the views draw theirs.
class TitledScale : public ScaleWindow {
public:
    // The axis kind is set before update(), as the kind decides which title belongs to the axis.
    // Range and height are fixed, so two scales of one kind differ only in width.
    TitledScale(ScaleSession* session, int kind, int width)
        : ScaleWindow(session, nullptr, nullptr, 0, nullptr, 0)
    {
        tickPainter.axisKind = kind;
        setHorizontal(false);
        setGeometry(QRect(0, 0, width, 300));
        valueMin = 0.0;
        valueMax = 1000.0;
        update();
    }

    QImage painted()
    {
        EXPECT_TRUE(paintBitmap());
        return image(nextIndex());
    }
};

class ScaleTitleFit : public ::testing::Test {
protected:
    // The scale factor, the installed translator and the title table outlive the fixture, so they
    // are put back for the next test. The table is rebuilt last, after the translator is gone;
    // otherwise it would keep translated titles.
    void TearDown() override
    {
        CDPI::uiScaleFactor = 1.0;
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        axisTitleTable(true);
    }

    // Swaps the language: the old translator is removed before its object is replaced, and the
    // title table is rebuilt only once the new one is installed. The ASSERT leaves just this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void useTranslations(const QString& path)
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        m_translator = std::make_unique<SourceFileTranslator>(path);
        ASSERT_FALSE(m_translator->isEmpty()) << path.toStdString();
        QCoreApplication::installTranslator(m_translator.get());
        axisTitleTable(true);
    }

    // The scale as wide as its calculator says is the right part of it drawn 300 pixels wider.
    void expectWhole(int kind, const std::string& trace)
    {
        SCOPED_TRACE(
            trace + ", kind " + std::to_string(kind) + ": " + axisTitleTable().fullTitle[kind].toStdString());
        ScaleWindowSizeCalculator calculator(kind);
        const int width = calculator.requiredLabelExtent(false);
        TitledScale narrow(&session, kind, width);
        TitledScale wide(&session, kind, width + 300);
        const QImage drawn = narrow.painted();
        // The axis is drawn against the right edge, so a calculated width of 60 is compared with
        // columns 300 to 359 of a 360 pixel scale. A title cut on the left would be whole in the
        // wide picture and make the two differ.
        EXPECT_EQ(drawn, wide.painted().copy(300, 0, width, 300));
    }

    Options::KalventGraphOptions options { true };
    FakeScaleSession session;
    std::unique_ptr<SourceFileTranslator> m_translator;
};

TEST_F(ScaleTitleFit, EveryLanguagesTitlesFitTheirScalesAtEveryDisplayScale)
{
    const QStringList files = translationFiles();
    // Also guards the loop: with a wrong folder the list would be empty and the remaining rounds
    // would pass having checked English alone.
    ASSERT_EQ(files.size(), 14) << "the languages besides English";
    // The null name comes first and installs no translator, so the untranslated titles are
    // measured before any language is loaded. With 14 files this makes 15 * 3 * 4 = 180
    // comparisons.
    for (const QString& file : QStringList { QString() } + files) {
        if (!file.isEmpty())
            ASSERT_NO_FATAL_FAILURE(useTranslations(file));
        for (const double scale : { 1.0, 1.5, 2.0 }) {
            CDPI::uiScaleFactor = scale;
            for (const int kind : { 0, 3, 4, 6 })
                expectWhole(kind, QFileInfo(file).baseName().toStdString() + " at " + std::to_string(scale));
        }
    }
}

TEST_F(ScaleTitleFit, WhatWasMadeBeforeTheDisplayScaleWasMeasuredFollowsIt)
{
    ScaleWindowSizeCalculator early(3);
    TitledScale earlyScale(&session, 3, 200);
    // Measured once before the factor changes, so a result the calculator might have kept must not
    // be returned again below.
    const int atOne = early.requiredLabelExtent(false);
    CDPI::uiScaleFactor = 2.0;
    ScaleWindowSizeCalculator late(3);
    TitledScale lateScale(&session, 3, 200);
    EXPECT_EQ(early.requiredLabelExtent(false), late.requiredLabelExtent(false));
    EXPECT_EQ(early.requiredLabelExtent(true), late.requiredLabelExtent(true));
    // Guards against both calculators agreeing on the old size: doubling the factor must widen the
    // extent by more than half. The product is formed before the integer division, so 61 gives 91.
    EXPECT_GT(late.requiredLabelExtent(false), atOne * 3 / 2);
    EXPECT_EQ(earlyScale.painted(), lateScale.painted());
}

TEST_F(ScaleTitleFit, ACalculatorMeasuresAgainAfterTheTitlesWereTranslated)
{
    ScaleWindowSizeCalculator calculator(3);
    // This first measurement is made with English titles; the same object must later give the
    // Polish width.
    const int english = calculator.requiredLabelExtent(false);
    for (const QString& file : translationFiles()) {
        if (QFileInfo(file).baseName() != QLatin1String("tsy_pl"))
            continue;
        ASSERT_NO_FATAL_FAILURE(useTranslations(file));
        ScaleWindowSizeCalculator fresh(3);
        // "Częstotliwość" is wider than the sample label that sizes the English axis.
        EXPECT_GT(fresh.requiredLabelExtent(false), english);
        // The calculator from before the translation has to match one created after it.
        EXPECT_EQ(calculator.requiredLabelExtent(false), fresh.requiredLabelExtent(false));
        return;
    }
    // Reached only if the loop never found the Polish file, so its absence is a failure and not a
    // silent pass.
    FAIL() << "no Polish translations";
}

} // namespace
