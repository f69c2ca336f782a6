#pragma once

// The user settings document "UserSettings.tsy" in the data folder: read over
// the built-in defaults at start-up and written back at shutdown.
//
// Writing goes through a temporary file that is flushed to disk and renamed
// over the old one (IO::saveTextFile: UTF-8 with the byte-order mark), so a
// crash or a full disk during the save leaves the old file whole. A file that
// exists but cannot be read (bad XML, another root, a newer release) is moved
// aside to "UserSettings.tsy.unreadable" before the first save replaces it, so
// that nothing of it is lost.
//
// While the user's file is read and its parts applied, the process-wide reading flag
// (LoadableFromXML::s_mergeFlag) is set; it is cleared on every way out.
//
// Threads: main thread only. The parts registered in the document are not owned.

#include "Profiles/Profile.h"

#include <QString>

class UserSettingsFile {
public:
    enum class ReadResult { Missing, Loaded, Unreadable };

    static constexpr const char* kFileName = "UserSettings.tsy";
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    // dataFolder ends in "/".
    explicit UserSettingsFile(const QString& dataFolder);

    Profile& document() { return m_document; }
    const QString& path() const { return m_path; }
    QString unreadablePath() const { return m_path + QLatin1String(kUnreadableSuffix); }
    bool isLoaded() const { return m_loaded; }
    bool isUnreadable() const { return m_unreadable; }
    const std::string& tag() const { return m_tag; }

    // Reads XML text (the built-in defaults) into the document and applies every part.
    void loadDefaults(const QByteArray& text);
    // Reads the user's file into the document and applies the parts it holds.
    // error gets the reason when the result is Unreadable or applying failed.
    ReadResult loadUserFile(QString* error);
    // Stores every writable part and writes the file: over the user's file as read, or, when
    // none was read, into a fresh document. False with error on failure; the file on disk is
    // then the previous one.
    bool save(QString* error);

private:
    // Sets the reading flag for its lifetime.
    class ReadingScope {
    public:
        ReadingScope();
        ~ReadingScope();
        ReadingScope(const ReadingScope&) = delete;
        ReadingScope& operator=(const ReadingScope&) = delete;
    };

    bool keepUnreadableAside(QString* error);

    Profile m_document;
    QString m_path;
    std::string m_tag;
    bool m_loaded = false;
    bool m_unreadable = false;
};
