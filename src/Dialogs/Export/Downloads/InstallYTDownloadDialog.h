#pragma once

// The consent to installing and running the outside media downloader: a
// disclaimer, and OK enabled only while the user has ticked the agreement
// box. The caller runs it with exec(); Accepted means the user agreed. The
// dialog stores nothing.
//
// Threads: main thread only.

#include <QDialog>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QTextBrowser;
class QVBoxLayout;

namespace Ui {
struct InstallYTDownloadDialog {
    QVBoxLayout* verticalLayout = nullptr;
    QTextBrowser* m_textBrowser = nullptr;
    QCheckBox* m_checkbox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
} // namespace Ui

class InstallYTDownloadDialog : public QDialog {
    Q_OBJECT
public:
    explicit InstallYTDownloadDialog(QWidget* parent = nullptr);
    ~InstallYTDownloadDialog() override;

    const Ui::InstallYTDownloadDialog& form() const { return m_ui; }

    // The Markdown disclaimer, translated.
    static QString disclaimerMarkdown();
    // Settings "Settings/downloaderProjectPage" and "Settings/downloaderSupportedSites",
    // with the project's own addresses as defaults.
    static QString projectPageUrl();
    static QString projectOrganisationUrl();
    static QString supportedSitesUrl();

private:
    Ui::InstallYTDownloadDialog m_ui;
};
