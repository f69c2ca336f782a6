/*
 * Builds document titles by string work alone: one function puts text between a title's base name
 * and its suffix, the other makes such text from the differences between two formats.
 */
#include "MainWindow/Window/NewDocumentNames.h"

#include "AudioFiles/Formats/AudioFormatCodes.h"

#include <QFileInfo>

QString NewDocumentNames::withAddition(const QString& title, const QString& addition)
{
    // QFileInfo only splits the string here, so no such file need exist. With "_L", "dir/a.b.wav"
    // becomes "dir/a.b_L.wav": only the last dot starts the suffix.
    const QFileInfo parts(title);
    const QString folder = parts.path();
    QString name;
    if (!folder.isEmpty() && folder != QLatin1String("."))
        name = folder + QLatin1Char('/');
    name += parts.completeBaseName() + addition;
    const QString suffix = parts.suffix();
    if (!suffix.isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

QString NewDocumentNames::formatAddition(
    int newRate, int newBitDepth, int newChannels, int rate, int bitDepth, int channels)
{
    QString addition;
    // Only whole thousands are shortened, so no digits are lost: 96000 gives "_96k", 22050 gives
    // "_22050".
    if (newRate != rate)
        addition += newRate % 1000 == 0 ? QStringLiteral("_%1k").arg(newRate / 1000)
                                        : QStringLiteral("_%1").arg(newRate);
    if (newBitDepth != bitDepth)
        addition += newBitDepth == Float32 ? QStringLiteral("_32f")
                                           : QStringLiteral("_%1bit").arg(newBitDepth == Bits24 ? 24 : 16);
    if (newChannels != channels)
        addition += newChannels == 1 ? QStringLiteral("_mono") : QStringLiteral("_stereo");
    return addition;
}
