#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>

class QUrl;

// The About box: name, version and build date, links to the maker's site, the release notes and
// the licences, and the credits, over a picture. In debug mode it also offers crash tests.
// Main thread only.
class AboutDlg : public QDialog {
    Q_OBJECT
public:
    // releaseNotesUrl is the address the main window builds.
    explicit AboutDlg(QWidget* parent = nullptr, const QString& releaseNotesUrl = QString());

    // Replaces the template's placeholders and English phrases.
    void fillCreditsPlaceholders(QString& page) const;

public slots:
    void onAnchorClicked(const QUrl& link);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    int m_width;
    int m_height;
    QString m_releaseNotesUrl;
};

// Shows the folder of the third-party licence texts; logs when it cannot.
void openLicensesFolder();
