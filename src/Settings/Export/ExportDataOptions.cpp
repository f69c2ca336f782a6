/*
 * Keeps the data export choices and builds the names of the .xlsx file and of the optional audio
 * beside it. A data path is the export folder and base name from ExportFileNames plus a suffix
 * derived from the exported range, then moved on to a free name. prepareFilePaths starts from that
 * path and searches further until the matching audio name is free too. Time suffixes go through
 * one process-wide formatter pointer, so names depend on whether it has been installed before they
 * are built.
 */
#include "Settings/Export/ExportDataOptions.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/Paths.h"
#include "Core/Files/StandardFolders.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Installation/InstallationPoint.h"
#include "Settings/Export/DataExportTimeFormatter.h"
#include "Settings/Options/EnumAttribute.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Options {

namespace {

constexpr double kDefaultEggStepsPerSecond = 100.0;
constexpr int kTimeDecimals = 3;

// The formatter must stay alive until it is replaced or cleared, because timeText calls through
// this pointer.
const DataExportTimeFormatter* s_timeFormatter = nullptr;
// The lambda tests the pointer when it is called, so it also sees a formatter installed after this
// static object was built.
const InstallationPoint installationPoint(
    "DataExportTimeFormatter", [] { return s_timeFormatter != nullptr; });

std::string timeText(double seconds, double largestSeconds)
{
    std::string text;
    if (s_timeFormatter != nullptr) {
        text = s_timeFormatter->format(seconds, largestSeconds, kTimeDecimals);
    } else {
        // Three decimals turn 12.5 into "12.500"; snprintf cuts an extremely long number short
        // instead of writing past the buffer.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.*f", kTimeDecimals, seconds);
        text = buffer;
    }
    // Padding at both ends is removed so that it does not end up inside the file name; spaces
    // within the text stay, and text of spaces alone becomes empty.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

ExportDataOptions::ExportDataContext::ExportDataContext(
    const ExportDocument* document, const FrameRange& frames, int rate)
    : ExportContext(document)
    , range(frames)
    , sampleRate(rate)
{
    setSeconds();
}

ExportDataOptions::ExportDataContext::ExportDataContext(
    const QString& recordingPath, const QString& fallback, const FrameRange& frames, int rate)
    : ExportContext(recordingPath, fallback)
    , range(frames)
    , sampleRate(rate)
{
    setSeconds();
}

// Runs once, from each constructor after range and sampleRate are set; changing those public
// fields later leaves the seconds as they were. The cast avoids integer division: frame 66150 at
// rate 44100 gives 1.5, not 1.
void ExportDataOptions::ExportDataContext::setSeconds()
{
    if (sampleRate < 1)
        return;
    startSeconds = range.start / static_cast<double>(sampleRate);
    endSeconds = range.end / static_cast<double>(sampleRate);
}

ExportDataOptions::ExportDataOptions()
{
    exportPath = documentsFolder();
    baseName = QStringLiteral("dataExport");
}

void ExportDataOptions::readFromElement(const XmlElement& element)
{
    ExportFileNames::readFromElement(element);
    readEnumAttribute(nameFormat, element.attribute("nameFormat"), 0, 2, 2);
    getAttributeBool(useLongTermContent, element.attribute("useLongTermContent"));
    getAttributeInt(longTermContent, element.attribute("longTermContent"));
    getAttributeInt(shortTermContent, element.attribute("shortTermContent"));
    readEnumAttribute(longTermRange, element.attribute("longTermRange"), 0, 2, 1);
    getAttributeDouble(eggHistoryStepsPerSecond, element.attribute("eggHistoryStepsPerSecond"));
    getAttributeBool(visibleFrequenciesOnly, element.attribute("visibleFrequenciesOnly"));
    getAttributeBool(addChart, element.attribute("addChart"));
    getAttributeBool(chartsUseCurrentScaleRanges, element.attribute("chartsUseCurrentScaleRanges"));
    readEnumAttribute(chartSize, element.attribute("chartSize"), 0, 2, 0);
    getAttributeBool(saveAudio, element.attribute("saveAudio"));
    getAttributeBool(joinAudio, element.attribute("joinAudio"));
    // The negated test catches NaN along with zero and negative rates, so a stored 0 becomes 100
    // and the step rate is positive after reading.
    if (!(eggHistoryStepsPerSecond > 0.0))
        eggHistoryStepsPerSecond = kDefaultEggStepsPerSecond;
}

void ExportDataOptions::writeToElement(XmlElement& element) const
{
    ExportFileNames::writeToElement(element);
    setAttributeInt(element.getOrCreateAttribute("nameFormat"), nameFormat);
    setAttributeBool(element.getOrCreateAttribute("useLongTermContent"), useLongTermContent);
    setAttributeInt(element.getOrCreateAttribute("longTermContent"), longTermContent);
    setAttributeInt(element.getOrCreateAttribute("shortTermContent"), shortTermContent);
    setAttributeInt(element.getOrCreateAttribute("longTermRange"), longTermRange);
    setAttributeDouble(element.getOrCreateAttribute("eggHistoryStepsPerSecond"), eggHistoryStepsPerSecond);
    setAttributeBool(element.getOrCreateAttribute("visibleFrequenciesOnly"), visibleFrequenciesOnly);
    setAttributeBool(element.getOrCreateAttribute("addChart"), addChart);
    setAttributeBool(
        element.getOrCreateAttribute("chartsUseCurrentScaleRanges"), chartsUseCurrentScaleRanges);
    setAttributeInt(element.getOrCreateAttribute("chartSize"), chartSize);
    setAttributeBool(element.getOrCreateAttribute("saveAudio"), saveAudio);
    setAttributeBool(element.getOrCreateAttribute("joinAudio"), joinAudio);
}

void ExportDataOptions::setNameFormat(int value)
{
    if (value >= 0 && value <= 2)
        nameFormat = value;
}

void ExportDataOptions::clearContent()
{
    longTermContent = 0;
    shortTermContent = 0;
}

bool ExportDataOptions::hasContent() const
{
    // Looks only at the content that useLongTermContent selects, whereas isComplete is satisfied
    // by either of the two.
    return (useLongTermContent ? longTermContent : shortTermContent) != 0;
}

bool ExportDataOptions::isComplete() const
{
    if (longTermContent == 0 && shortTermContent == 0)
        return false;
    return ExportFileNames::isComplete();
}

std::string ExportDataOptions::rangeSuffix(const FrameRange& frames, int rate) const
{
    // This choice wins over nameFormat: the data file then carries the base name alone, and only
    // the free-name search tells repeated exports apart.
    if (longTermRange == 2)
        return {};
    // Clipped because "-" is the separator in the suffix: a start of -50 is written as 0 and adds
    // no second dash.
    const int64_t start = std::max<int64_t>(frames.start, 0);
    const int64_t end = std::max<int64_t>(frames.end, 0);
    // A missing rate falls back to 1, which avoids a division by zero and makes the times equal to
    // the frame numbers.
    const double perSecond = rate > 0 ? rate : 1;
    // Worked out in double so that the subtraction cannot overflow an integer; frames 100 to 201
    // give 150.5, which rounds to 151.
    const int64_t middle
        = std::llround(frames.start + (static_cast<double>(frames.end) - frames.start) * 0.5);
    switch (nameFormat) {
    // A fixed starting number; uniqueFilePath leaves it to nextFreeFileName to find another when
    // that file exists.
    case 0:
        return "_1";
    case 1:
        if (useLongTermContent)
            return "-" + std::to_string(start) + "-" + std::to_string(end);
        return "-" + std::to_string(middle);
    default: {
        // Both times get the end of the range as the largest value, so they are written in the
        // same unit. Without a formatter, frames 44100 to 88200 at rate 44100 give "-1.000-2.000".
        const double largest = end / perSecond;
        if (useLongTermContent)
            return "-" + timeText(start / perSecond, largest) + "-" + timeText(end / perSecond, largest);
        return "-" + timeText(middle / perSecond, largest);
    }
    }
}

// The parameter type differs from that of the base class's uniqueFilePath, so this hides that
// method and does not override it: a call through an ExportFileNames reference gets the other
// naming, without the range suffix.
QString ExportDataOptions::uniqueFilePath(const ExportDataContext& context, bool createFolder) const
{
    const QString folder = exportFolder(context);
    if (createFolder)
        IO::makeWritableFolder(folder, false);
    return IO::nextFreeFileName(folder + exportBaseName(context)
        + QString::fromStdString(rangeSuffix(context.range, context.sampleRate)) + QStringLiteral(".xlsx"));
}

void ExportDataOptions::prepareFilePaths(
    const ExportDataContext& context, QString& dataPath, QString& audioPath) const
{
    dataPath = uniqueFilePath(context, true);
    if (!saveAudio) {
        audioPath.clear();
        return;
    }
    audioPath = IO::replaceSuffix(dataPath, QStringLiteral("wav"));
    // The data name is free at this point, but the audio name may be taken. Each round picks a
    // free audio name, moves the data file to that base name, and derives the audio name again,
    // since the search for a free data name may have changed the base once more. The loop ends
    // only when the pair shares a base name and the audio file does not exist.
    while (IO::fileExists(audioPath)) {
        const QString freeAudio = IO::nextFreeFileName(audioPath);
        dataPath = IO::nextFreeFileName(IO::replaceSuffix(freeAudio, QStringLiteral("xlsx")));
        audioPath = IO::replaceSuffix(dataPath, QStringLiteral("wav"));
    }
}

void ExportDataOptions::setTimeFormatter(const DataExportTimeFormatter* formatter)
{
    s_timeFormatter = formatter;
}

} // namespace Options
