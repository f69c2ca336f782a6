/*
 * Shows the terms for using the external downloader and lets the user accept only after ticking
 * the box. setupUi builds the widgets and connects the buttons, then the constructor fills in the
 * disclaimer and ties OK to the checkbox. The disclaimer is Markdown put together from translated
 * text and link addresses that the application settings can override. The outcome is the plain
 * dialog result; nothing is stored or installed here.
 */
#include "Dialogs/Export/Downloads/InstallYTDownloadDialog.h"

#include "Dialogs/Export/Help/DialogHelpButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Reads the key below the Settings group, so downloaderOrganisation is looked up as
// Settings/downloaderOrganisation. The fallback applies only when the key is missing; a stored
// empty value is returned as it is.
QString setting(const char* key, const char* fallback)
{
    QSettings settings;
    return settings.value(QStringLiteral("Settings/%1").arg(QLatin1String(key)), QString::fromUtf8(fallback))
        .toString();
}

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InstallYTDownloadDialog)
};

} // namespace

void Ui::InstallYTDownloadDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("InstallYTDownloadDialog"));
    dialog->resize(692, 555);
    dialog->setMinimumSize(600, 400);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_textBrowser = new QTextBrowser(dialog);
    m_textBrowser->setObjectName(QStringLiteral("m_textBrowser"));
    // Opens clicked web links in the system's browser; otherwise the text view would try to load
    // them itself and replace the terms.
    m_textBrowser->setOpenExternalLinks(true);
    // The text takes the extra height when the dialog grows, while the checkbox and buttons keep
    // theirs.
    m_textBrowser->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(m_textBrowser);
    m_checkbox = new QCheckBox(dialog);
    m_checkbox->setObjectName(QStringLiteral("m_checkbox"));
    verticalLayout->addWidget(m_checkbox);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    // Needs the checkbox to exist, as it sets its label. The disclaimer is not among these texts;
    // the constructor sets it.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui::InstallYTDownloadDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(Texts::tr("Enable Video Downloader"));
    m_checkbox->setText(Texts::tr("I understand and agree to these terms"));
}

InstallYTDownloadDialog::InstallYTDownloadDialog(QWidget* parent)
    : QDialog(parent)
{
    m_ui.setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui.m_textBrowser->setMarkdown(disclaimerMarkdown());
    setMinimumSize(600, 400);
    QPushButton* ok = m_ui.buttonBox->button(QDialogButtonBox::Ok);
    // Matches the checkbox, which starts unticked. Without this line OK would be available before
    // the first click.
    ok->setEnabled(false);
    // clicked carries the new state, so unticking disables OK again. It is emitted for user
    // clicks, not for setChecked: code that ticks the box must enable OK itself.
    connect(m_ui.m_checkbox, &QCheckBox::clicked, ok, &QPushButton::setEnabled);
    DialogHelpButton::addToButtonBox(m_ui.buttonBox, "ref-io-open-weblink");
}

InstallYTDownloadDialog::~InstallYTDownloadDialog() = default;

QString InstallYTDownloadDialog::projectPageUrl()
{
    return setting("downloaderProjectPage", "https://github.com/yt-dlp/yt-dlp#readme");
}

QString InstallYTDownloadDialog::projectOrganisationUrl()
{
    return setting("downloaderOrganisation", "https://github.com/yt-dlp");
}

QString InstallYTDownloadDialog::supportedSitesUrl()
{
    return setting(
        "downloaderSupportedSites", "https://github.com/yt-dlp/yt-dlp/blob/master/supportedsites.md");
}

QString InstallYTDownloadDialog::disclaimerMarkdown()
{
    // Translations must keep all three placeholders: %1 becomes a complete link, %2 only the
    // bracketed address that turns the words before it into a link, and %3 the program name. All
    // three are passed to a single arg call, which replaces them in one pass, so a percent sign
    // followed by digits in a configured address is not taken for a placeholder.
    const QString body = Texts::tr(
        "When you open web links for media content, %3 will automatically install and run **YT-DLP**, an "
        "external "
        "command-line program from %1. This tool enables downloading audio and video files from [supported "
        "sites]%2.\n\nWendo Software is not affiliated with yt-dlp and makes no claims or guarantees about "
        "its "
        "availability, functionality, security, or safety. **For your protection**, yt-dlp runs in a "
        "sandboxed "
        "environment with restricted system access.\n\n**By proceeding, you acknowledge and agree "
        "that:**\n\n* You "
        "will use this program at your own risk, including but not limited to potential risks of computer "
        "damage, "
        "data loss, or security breaches.\n\n* Some video hosting websites may prohibit downloading content "
        "in their "
        "terms of service. You assume full responsibility for checking and complying with such terms, as "
        "well as "
        "complying with all applicable laws in your jurisdiction.\n\n* Wendo Software shall not be liable "
        "for any "
        "direct, indirect, incidental, special, or consequential damages arising from your use of yt-dlp or "
        "downloaded content.")
                             .arg(QStringLiteral("[%1](%2)").arg(projectOrganisationUrl(), projectPageUrl()),
                                 QStringLiteral("(%1)").arg(supportedSitesUrl()),
                                 QStringLiteral("Tonaspect Video"));
    // Again one call with both values: chained calls would search the inserted text for
    // placeholders, and the body may contain percent signs from the addresses.
    return QStringLiteral("<h1 align=\"center\">%1</h1>\n\n%2").arg(Texts::tr("Disclaimer"), body);
}
