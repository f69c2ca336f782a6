#pragma once

// Opens web links, mail links and files with the desktop's opener, started with the environment
// the program was given (GivenEnvironment): "xdg-open" found on that environment's PATH, or, for
// a link that is not a file and without it, the browser that DEFAULT_BROWSER or BROWSER names (the
// first of a list separated by ":", "%s" standing for the link, else the link after it). The
// link is one argument of the program; no shell runs.
//
// While an installed opener lives, Qt's own openings (QDesktopServices::openUrl, a clicked link of
// a label or text browser) of those kinds take the same road.
//
// Threads: main thread.

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>

class UrlOpener : public QObject {
    Q_OBJECT
public:
    explicit UrlOpener(QObject* parent = nullptr);
    ~UrlOpener() override;

    // True when the opener started (what it then does with the link is its own).
    static bool open(const QUrl& url);
    // The program and its arguments that open the link in that environment; empty when there is
    // no opener.
    static QStringList command(const QUrl& url, const QProcessEnvironment& environment);

    // Takes Qt's openings of web links, mail links and files until the object is destroyed.
    void install();

public slots:
    // The handler that Qt calls.
    void openUrl(const QUrl& url);

private:
    bool m_installed = false;
};
