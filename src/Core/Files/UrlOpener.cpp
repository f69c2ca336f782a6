/*
 * Turns a URL into a program call and starts it detached. command() only works out the program and
 * its arguments from a given environment, and open() runs the result and logs a warning when there
 * is none or it does not start. After install(), Qt hands links of the listed schemes to openUrl,
 * which ends in the same open().
 */
#include "Core/Files/UrlOpener.h"

#include "Core/Files/GivenEnvironment.h"
#include "Core/Log/Logger.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

const char* const kSchemes[] = { "http", "https", "mailto", "file" };

QString executableOn(const QString& name, const QProcessEnvironment& environment)
{
    const QStringList folders
        = environment.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return QStandardPaths::findExecutable(name, folders);
}

} // namespace

UrlOpener::UrlOpener(QObject* parent)
    : QObject(parent)
{
}

UrlOpener::~UrlOpener()
{
    // Handlers are cleared by scheme, not by object, so an opener that was never installed must
    // not remove those of another.
    if (!m_installed)
        return;
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlOpener::install()
{
    // Qt calls the slot by this name at run time; renaming openUrl needs the same change here.
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    m_installed = true;
}

void UrlOpener::openUrl(const QUrl& url)
{
    open(url);
}

QStringList UrlOpener::command(const QUrl& url, const QProcessEnvironment& environment)
{
    if (!url.isValid())
        return {};
    // A file is passed as a plain path, any other link in encoded form, where a space is "%20".
    const QString link = url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded);
    const QString opener = executableOn(QStringLiteral("xdg-open"), environment);
    if (!opener.isEmpty())
        return { opener, link };
    if (url.isLocalFile())
        return {};
    QString browsers = environment.value(QStringLiteral("DEFAULT_BROWSER"));
    if (browsers.isEmpty())
        browsers = environment.value(QStringLiteral("BROWSER"));
    // With "viewer -n %s:other" only "viewer -n %s" is used, split into three words. The link is
    // put in after the split, so blanks or quotes in it cannot break it into several arguments.
    QStringList words = QProcess::splitCommand(browsers.section(QLatin1Char(':'), 0, 0));
    if (words.isEmpty())
        return {};
    const QString browser = executableOn(words.takeFirst(), environment);
    if (browser.isEmpty())
        return {};
    bool placed = false;
    for (QString& word : words) {
        if (word.contains(QLatin1String("%s"))) {
            word.replace(QLatin1String("%s"), link);
            placed = true;
        }
    }
    if (!placed)
        words << link;
    return QStringList { browser } + words;
}

bool UrlOpener::open(const QUrl& url)
{
    QStringList words = command(url, GivenEnvironment::processEnvironment());
    if (words.isEmpty()) {
        logWarningQString(QStringLiteral("no program to open '%1' with (xdg-open, DEFAULT_BROWSER, BROWSER)")
                              .arg(url.toDisplayString()));
        return false;
    }
    const QString program = words.takeFirst();
    if (GivenEnvironment::startDetached(program, words))
        return true;
    logWarningQString(QStringLiteral("'%1' did not start to open '%2'").arg(program, url.toDisplayString()));
    return false;
}
