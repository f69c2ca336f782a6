/*
 * Reads a slider layout file, keeps its text for the whole process and turns that text into
 * sliders on demand. Loading parses the text into throwaway sliders first; only text that passes
 * is stored and then applied to the engine's default sliders. New slider parts are copied from
 * those defaults while they exist, and otherwise parsed afresh from the stored text.
 */
#include "App/Views/Sliders/AppDefaultSliderLayout.h"

#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Core/Files/StandardFolders.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Files/SliderDataFileSupport.h"
#include "Profiles/Profile.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {

constexpr const char* kSliderPart = "SliderData";

// Applies a layout text to sliders; false when it holds no sliders.
bool applyLayout(const std::string& text, SliderData& sliders)
{
    // Lives until the function returns, so both the parsing and the applying of the text run under
    // the guard.
    CLocaleGuard locale;
    std::unique_ptr<LoadableFromXML> part = SliderDataFileSupport::instance().makeLayoutPart(sliders);
    if (!part)
        return false;
    Profile settings;
    settings.addElement(part.get());
    // Both the parse and the presence of the slider part must succeed before anything is applied.
    const bool read
        = settings.loadFromText(text.c_str(), nullptr, text.size()) && settings.hasData(kSliderPart);
    if (read)
        settings.applyProfileToObjects(false);
    // The profile was given only the raw pointer, so the part is taken out again and the
    // unique_ptr stays its owner.
    settings.removeElement(part.get());
    return read;
}

} // namespace

std::string& AppDefaultSliderLayout::layoutText()
{
    static std::string text;
    return text;
}

bool AppDefaultSliderLayout::load(const QString& dataFolder, QString* error)
{
    QString path = dataFolder + QString::fromLatin1(kFileName);
    if (!QFileInfo::exists(path))
        path = findResourceFile(QString::fromLatin1(kFileName));
    QFile file(path);
    // A missing or unopenable file leaves error untouched; only an exception while parsing fills
    // it.
    if (!QFileInfo::exists(path) || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const std::string text(bytes.constData(), size_t(bytes.size()));
    try {
        // Read once into sliders of their own, so that a file without sliders is refused here.
        SliderData probe;
        if (!applyLayout(text, probe))
            return false;
    } catch (const std::exception& exception) {
        if (error)
            *error = QStringLiteral("Error opening '%1':\n%2").arg(path, QString::fromUtf8(exception.what()));
        return false;
    }
    layoutText() = text;
    if (SliderData* defaults = EngineDefaultSliders::current())
        applyLayout(text, *defaults);
    return true;
}

void AppDefaultSliderLayout::clear()
{
    layoutText().clear();
}

std::unique_ptr<NoteSliderPart> AppDefaultSliderLayout::makeSliderPart()
{
    if (const SliderData* defaults = EngineDefaultSliders::current())
        return std::make_unique<SliderData>(*defaults);
    auto sliders = std::make_unique<SliderData>();
    if (!layoutText().empty())
        applyLayout(layoutText(), *sliders);
    return sliders;
}
