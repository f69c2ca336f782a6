/*
 * Loads an XML element from a resource file into a document object, and uses this to refill the
 * vowel chart options from the default settings.
 */
#include "App/Application/CKalventGraphApp.h"

#include "Core/Log/Logger.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/ProfileProxies/VowelChartSettings.h"

#include <QByteArray>
#include <QFile>

#include <exception>

// A resource that does not open fails silently, whereas a parse error thrown as std::exception is
// also shown to the user; both return false.
bool CKalventGraphApp::loadResourceDocument(
    const QString& resourcePath, LoadableFromXML& document, const char* elementName)
{
    QFile resource(resourcePath);
    if (!resource.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = resource.readAll();
    try {
        document.loadFromText(text.constData(), elementName, static_cast<size_t>(text.size()));
    } catch (const std::exception& exception) {
        showWarning(QStringLiteral("Error opening '%1':\n%2").arg(resourcePath, QString::fromUtf8(exception.what())));
        return false;
    }
    return true;
}

void CKalventGraphApp::resetVowelChartSettings(Options::KalventGraphOptions& options)
{
    ProfileProxies::VowelChartSettings record(options);
    loadResourceDocument(QStringLiteral(":/res/DefaultSettings.tsy"), record, "Options");
}
