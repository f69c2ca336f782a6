/*
 * Shows the About box: a background picture with a half-transparent credits page over it. The
 * constructor sizes the dialog from the picture, loads the page, fills in its placeholders and
 * then tints the browser's background. Web links are left to the browser, while links that are
 * bare fragments come back to the dialog, which opens the licenses folder or starts a crash test.
 */
#include "App/Dialogs/AboutDlg.h"

#include "App/Application/AppVersion.h"
#include "App/BuildDate.h"
#include "App/Crash/CrashTest.h"
#include "App/Languages/LanguageManager.h"
#include "App/Startup/CommandLineOptions.h"
#include "Core/Files/StandardFolders.h"
#include "Core/Files/UrlOpener.h"
#include "Core/Log/Logger.h"
#include "Widgets/Browsers/AutoscrollTextBrowser.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QUrl>

namespace {

// The page name is appended to the base without a separator; an empty name gives the base itself,
// which is used when there is no language manager.
QString websiteUrl(const QString& page)
{
    const LanguageManager* languages = LanguageManager::instance();
    return languages ? languages->getWebsiteUrl(page) : LanguageManager::websiteBase() + page;
}

// Decided when compiling, by the target processor: an Intel build says Intel on whatever machine
// it runs. The version macro must be a string literal, because the suffix is joined to it as one.
QString pointVersion()
{
#if defined(__aarch64__)
    return QStringLiteral(TSV_VERSION_TEXT " (arm64)");
#else
    return QStringLiteral(TSV_VERSION_TEXT " (Intel)");
#endif
}

} // namespace

// The sizes are read from m_picture, so the class must declare the picture before them. They are
// half its pixel size, as the image is drawn at two pixels per point.
AboutDlg::AboutDlg(QWidget* parent, const QString& releaseNotesUrl)
    : QDialog(parent)
    , m_picture(QStringLiteral(":/res/tqx-dlg@2x.jpg"))
    , m_width(m_picture.width() / 2)
    , m_height(m_picture.height() / 2)
    , m_releaseNotesUrl(releaseNotesUrl)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(tr("About %1").arg(QStringLiteral(TSV_APP_NAME)));
    m_picture.setDevicePixelRatio(2.0);
    setFixedSize(m_width, m_height);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* text = new AutoscrollTextBrowser(this);
    text->setObjectName(QStringLiteral("credits"));
    text->setReadOnly(true);
    const int textWidth = static_cast<int>(m_width * 0.93);
    const int textHeight = static_cast<int>(m_height * 0.64);
    const int left = (m_width - textWidth) / 2;
    // The factor 1.12 puts the text slightly below the middle. In a dialog of 500 by 300, the text
    // is 465 by 192, left is 35 / 2 = 17 and top is 54 * 1.12 = 60 after truncation, which leaves
    // 48 below.
    const int top = static_cast<int>(((m_height - textHeight) / 2) * 1.12);
    text->setGeometry(left, top, textWidth, textHeight);

    QFile file(QStringLiteral(":/res/credits-en.html"));
    QString page;
    // If the resource does not open, the page stays empty and the dialog still appears.
    if (file.open(QIODevice::ReadOnly))
        page = QString::fromUtf8(file.readAll());
    fillCreditsPlaceholders(page);
    text->setHtml(page);
    text->setWindowFlags(text->windowFlags() | Qt::FramelessWindowHint);
    text->setFrameShape(QFrame::NoFrame);
    // Applies the style now, so that the palette and the fill flag read below are the ones in
    // effect.
    text->ensurePolished();

    // The picture shows faintly through the page.
    QColor background = text->palette().color(QPalette::Base);
    // 220 of 255 is about 86 percent opaque.
    background.setAlpha(220);
    QWidget* viewport = text->viewport();
    // The tint belongs on the widget that fills the background. A viewport that fills itself gets
    // it directly; otherwise the browser gets it and the viewport's base turns fully transparent,
    // so that the tint is not laid on twice.
    if (viewport->autoFillBackground()) {
        QPalette palette = viewport->palette();
        palette.setBrush(QPalette::Base, background);
        viewport->setPalette(palette);
    } else {
        QPalette own = text->palette();
        own.setBrush(QPalette::Base, background);
        text->setPalette(own);
        QPalette clear = viewport->palette();
        QColor transparent = background;
        transparent.setAlpha(0);
        clear.setBrush(QPalette::Base, transparent);
        viewport->setPalette(clear);
    }
    text->setOpenExternalLinks(true);
    connect(text, &QTextBrowser::anchorClicked, this, &AboutDlg::onAnchorClicked);
}

void AboutDlg::fillCreditsPlaceholders(QString& page) const
{
    // Expects the ISO form; any other text gives an invalid date, and the page then shows no build
    // date.
    const QDate built = QDate::fromString(QStringLiteral(TSV_BUILD_DATE), Qt::ISODate);
    const QString link = isDarkAppearance() ? QStringLiteral("#419CFF") : QStringLiteral("#0068DA");
    const QString debugLinks = CommandLineOptions::instance().debugMode
        ? QStringLiteral("<p>Debug: <a href=\"#crash\">crash</a>&nbsp;&nbsp;&middot;&nbsp;&nbsp;"
                         "<a href=\"#freeze\">freeze</a></p>")
        : QString();
    // Pairs of text to find and text to put in its place. The font size comes out as 8 * 4 / 3 =
    // 10.67, written "10.7" with a point in every locale.
    const std::pair<QString, QString> replacements[] = {
        { QStringLiteral("APP_NAME"), QStringLiteral(TSV_APP_NAME) },
        { QStringLiteral("POINTVER"), pointVersion() },
        { QStringLiteral("BUILD_DATE"), QLocale::system().toString(built, QLocale::LongFormat) },
        { QStringLiteral("FONT_SIZE"), QString::number(8.0 * 4.0 / 3.0, 'f', 1) },
        { QStringLiteral("LINK_COLOR"), link },
        { QStringLiteral("Developed by"), tr("Developed by") },
        { QStringLiteral("Conception and Design"), tr("Conception and Design") },
        { QStringLiteral("Translations"), tr("Translations") },
        { QStringLiteral("Software Development &amp; Testing"), tr("Software Development &amp; Testing") },
        { QStringLiteral("Libraries and Modules"), tr("Libraries and Modules") },
        { QStringLiteral("License terms"), tr("License terms") },
        { QStringLiteral("View our license terms"), tr("View our license terms") },
        { QStringLiteral("Release notes"), tr("Release notes") },
        { QStringLiteral("HOME_URL"), websiteUrl(QString()) },
        { QStringLiteral("RELEASE_NOTES_URL"), m_releaseNotesUrl },
        { QStringLiteral("LICENSE_URL"), websiteUrl(QStringLiteral("license/")) },
        { QStringLiteral("Third-party licenses"), tr("Third-party licenses") },
        { QStringLiteral("Open the license texts of the third-party software"),
            tr("Open the license texts of the third-party software") },
        { QStringLiteral("DEBUG_LINKS"), debugLinks },
    };
    // Each replacement runs over the whole page, including text put in by earlier ones, so the
    // order matters. So does letter case: "License terms" must not match inside "View our license
    // terms", which has its own entry further down.
    for (const auto& [from, to] : replacements)
        page.replace(from, to, Qt::CaseSensitive);
}

void AboutDlg::onAnchorClicked(const QUrl& link)
{
    if (link == QUrl(QStringLiteral("#licenses")))
        openLicensesFolder();
    else if (link == QUrl(QStringLiteral("#crash")))
        CrashTest::crashForTest(QStringLiteral("access"));
    else if (link == QUrl(QStringLiteral("#freeze")))
        CrashTest::freezeForTest();
}

// The picture covers the whole dialog; the text browser is a child widget and is painted after it,
// on top. Smooth scaling matters on screens whose pixel ratio is not 2.
void AboutDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(0, 0, width(), height()), m_picture);
}

// A folder that cannot be opened is only logged; the user sees no message.
void openLicensesFolder()
{
    const QString folder = QDir::cleanPath(findResourceFile(QStringLiteral("Licenses")));
    if (!UrlOpener::open(QUrl::fromLocalFile(folder)))
        logErrorQString(QStringLiteral("Could not open the licenses folder '%1'").arg(folder));
}
