/*
 * Looks up user-interface texts by number, taking the installed table first and a built-in English
 * one second. Both format and showWarningById start from text, so they follow the same order. A
 * number found in neither table yields an empty string rather than an error.
 */
#include "AudioFiles/Store/StoreTexts.h"

#include "Core/Log/Logger.h"
#include "Core/Text/UiTextProvider.h"

#include <map>

namespace StoreTexts {

QString text(int id)
{
    const QString installed = UiTextProvider::text(id);
    // An installed text that is empty counts as absent, so the built-in one is used instead.
    if (!installed.isEmpty())
        return installed;
    static const std::map<int, const char*> builtIn = {
        { 0, "Mono" },
        { 1, "Stereo" },
        { 2, "%i channels" },
        { 6, "%.1f %s remaining (%s)" },
        { 7, "MB" },
        { 8, "GB" },
        { 9, "%d hours and %d minutes" },
        { 10, "1 hour and %d minutes" },
        { 11, "%d minutes" },
        { 16, "Delete %s - %s" },
        { 17, "Crop to %s - %s" },
        { 19, "Cut %s - %s" },
        { 20, "Copy %s - %s" },
        { 21, "Paste at %s" },
        { 22, "Paste over %s - %s" },
        { 23, "Paste overlay items" },
        { 24, "Record %s - %s" },
        { 26, "Silence %s - %s" },
        { 27, "Reverse %s - %s" },
        { 28, "Normalize %s - %s" },
        { 29, "Apply spectral filter %s - %s" },
        { 30, "Fade in %s - %s" },
        { 31, "Fade out %s - %s" },
        { 32, "Insert silence at %s" },
        { 33, "Insert generated sound at %s" },
        { 34, "Inserting generated sound" },
        { 36, "Add second audio track" },
        { 37, "Remove added audio track" },
        { 38, "Adjust track offset" },
        { 39, "Normalizing sound" },
        { 57, "Cannot paste between files with different channel counts or sampling rates." },
        { 61, "Cannot open file because it is too large." },
        { 62, "Files with more than two channels cannot be opened. Only mono and stereo are supported." },
        { 66, "Encoding compressed file" },
        { 70, "Writing file contents to disk" },
        { 71, "Decoding compressed file" },
    };
    const auto found = builtIn.find(id);
    return found == builtIn.end() ? QString() : QString::fromUtf8(found->second);
}

QString format(int id, const QString& first, const QString& second)
{
    QString result = text(id);
    // Only "%s" fields are filled; a text without one, such as the built-in "%i channels", comes
    // back unchanged.
    const int firstAt = result.indexOf(QLatin1String("%s"));
    if (firstAt < 0)
        return result;
    result.replace(firstAt, 2, first);
    // The search resumes behind the inserted text, so a "%s" inside first is not taken for the
    // second field. With "1.0" and "2.5", "Cut %s - %s" becomes "Cut 1.0 - %s", is searched from
    // index 7 and ends as "Cut 1.0 - 2.5".
    const int secondAt = result.indexOf(QLatin1String("%s"), firstAt + first.size());
    if (secondAt >= 0)
        result.replace(secondAt, 2, second);
    return result;
}

void showWarningById(int id)
{
    showWarning(text(id));
}

} // namespace StoreTexts
