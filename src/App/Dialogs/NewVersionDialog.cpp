/*
 * Builds the small dialog that waits for a version check and then turns the answer into text. The
 * constructor puts a status label, a hidden link and one button into their waiting state;
 * showResult later rewrites the same widgets for the up-to-date or the failed case. The link to
 * the download page is built only when the check failed.
 */
#include "App/Dialogs/NewVersionDialog.h"

#include "App/Application/AppVersion.h"
#include "App/Application/CKalventGraphApp.h"
#include "App/Languages/LanguageManager.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The maker's download page in the user's language.
QString downloadPage()
{
    const CKalventGraphApp* app = CKalventGraphApp::instance();
    const LanguageManager* languages = app ? app->languageManager() : nullptr;
    const QString page = QStringLiteral("download-mac/");
    // Without an application object or language manager the page is appended to the plain site
    // base, so the link still has an address.
    return languages ? languages->getWebsiteUrl(page) : LanguageManager::websiteBase() + page;
}

} // namespace

NewVersionDialog::NewVersionDialog(QWidget* parent)
    : QDialog(parent)
    , m_status(new QLabel(this))
    , m_downloadLink(new QLabel(this))
    , m_cancelButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("NewVersionDialog"));
    resize(334, 136);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Check for New Version"));

    m_status->setObjectName(QStringLiteral("m_status"));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setWordWrap(true);
    m_status->setText(tr("Checking if a new version is available,<br/>please wait…"));
    m_downloadLink->setObjectName(QStringLiteral("m_downloadLink"));
    m_downloadLink->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_downloadLink->setWordWrap(false);
    // The label hands the click to the system's browser itself, so no slot handles the link.
    m_downloadLink->setOpenExternalLinks(true);
    m_downloadLink->hide();
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setText(tr("Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(88, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_cancelButton);
    buttons->addItem(new QSpacerItem(108, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(15);
    grid->addWidget(m_status, 0, 0);
    grid->addWidget(m_downloadLink, 1, 0);
    grid->addLayout(buttons, 2, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    // Connects on_cancelButton_clicked through the button's object name, so this call must come
    // after the names are set, and renaming "cancelButton" would leave the button without effect.
    QMetaObject::connectSlotsByName(this);
}

void NewVersionDialog::showResult(int result)
{
    // A result that arrives before the dialog is shown is dropped as well, not kept for later.
    if (!isVisible())
        return;
    if (result == UpToDate) {
        m_status->setText(tr("You already have the latest version (%1).").arg(QString::fromLatin1(AppVersion::versionText)));
        m_cancelButton->setText(tr("OK"));
    } else if (result == CheckFailed) {
        // The two-argument arg() fills both places in one pass, so a "%20" in the encoded address
        // is not taken for a placeholder. Escaping keeps a quote or ampersand from breaking the
        // markup.
        const QUrl page(downloadPage());
        m_downloadLink->setText(tr("Visit %1 to check for a new version manually.")
                                    .arg(QStringLiteral("<a href=\"%1\">%2</a>")
                                             .arg(page.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                                 page.host().toHtmlEscaped())));
        m_downloadLink->show();
        m_status->setText(tr("There was a problem while checking for a new version.\nCheck your internet connection "
                             "and try again."));
    }
}

void NewVersionDialog::on_cancelButton_clicked()
{
    reject();
}
