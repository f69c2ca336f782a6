#include "App/Settings/UserSettingsFile.h"

#include "Core/Files/IOException.h"
#include "Core/Files/TextFiles.h"
#include "Core/Files/UniqueNames.h"
#include "Core/Log/Logger.h"
#include "Core/Log/NMException.h"
#include "Core/Xml/CLocaleGuard.h"
#include "Core/Xml/LoadableFromXML.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

UserSettingsFile::UserSettingsFile(const QString& dataFolder)
    : m_path(dataFolder + QLatin1String(kFileName))
{
}

void UserSettingsFile::loadDefaults(const QByteArray& text)
{
    CLocaleGuard locale;
    m_document.loadFromText(text.constData(), nullptr, static_cast<size_t>(text.size()));
    m_document.applyProfileToObjects(true);
}

UserSettingsFile::ReadingScope::ReadingScope()
{
    LoadableFromXML::s_mergeFlag = true;
}

UserSettingsFile::ReadingScope::~ReadingScope()
{
    LoadableFromXML::s_mergeFlag = false;
}

UserSettingsFile::ReadResult UserSettingsFile::loadUserFile(QString* error)
{
    CLocaleGuard locale;
    m_loaded = false;
    if (!QFileInfo::exists(m_path))
        return ReadResult::Missing;
    // The user's file is read over the defaults: the records keep what it does not mention.
    ReadingScope reading;
    try {
        m_document.loadFromFilePath(QFile::encodeName(m_path));
    } catch (const std::exception& exception) {
        m_unreadable = true;
        if (error)
            *error = QString::fromUtf8(exception.what());
        logErrorQString(QStringLiteral("could not read '%1': %2").arg(m_path, QString::fromUtf8(exception.what())));
        return ReadResult::Unreadable;
    }
    m_loaded = true;
    m_tag = m_document.tag();
    m_document.applyProfileToObjects(false);
    return ReadResult::Loaded;
}

bool UserSettingsFile::keepUnreadableAside(QString* error)
{
    if (!QFileInfo::exists(m_path)) {
        m_unreadable = false;
        return true;
    }
    const QString aside = unreadablePath();
    QFile::remove(aside);
    if (!QFile::rename(m_path, aside)) {
        if (error)
            *error = QStringLiteral("could not move '%1' aside to '%2'").arg(m_path, aside);
        return false;
    }
    logWarningQString(QStringLiteral("kept the unreadable settings file as '%1'").arg(aside));
    m_unreadable = false;
    return true;
}

bool UserSettingsFile::save(QString* error)
{
    CLocaleGuard locale;
    if (m_unreadable && !keepUnreadableAside(error))
        return false;
    if (m_tag.empty())
        m_tag = IO::makeUuidString();
    m_document.setTag(m_tag);
    // Without a user file read, the document still holds the built-in defaults: the file then
    // gets only what the parts write, so that a part that is never written (a preset table)
    // stays out of it. A user file's own elements of such parts are kept as they were.
    m_document.saveObjectsToProfile(true, !m_loaded);
    std::string text;
    m_document.saveToXMLString(text, true);

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    try {
        IO::saveTextFile(m_path, QString::fromStdString(text));
    } catch (const IOException& exception) {
        if (error)
            *error = exception.reason().isEmpty() ? QString::fromUtf8(exception.what()) : exception.reason();
        return false;
    }
    return true;
}
