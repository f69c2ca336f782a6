#include "Platform/Updater/UpdaterUserDriver.h"

#include "Core/Files/UrlOpener.h"
#include "Platform/Updater/Appcast.h"

#include <QApplication>
#include <QMessageBox>
#include <QUrl>

namespace {

QString title()
{
    return QApplication::applicationDisplayName();
}

class MessageBoxDriver : public UpdaterUserDriver {
public:
    void showUpToDate() override
    {
        QMessageBox::information(QApplication::activeWindow(), title(),
            QApplication::translate("Updater", "You are up to date: no newer version is available."));
    }
    bool askToDownload(const AppcastItem& item) override
    {
        return QMessageBox::question(QApplication::activeWindow(), title(),
                   QApplication::translate("Updater", "Version %1 is available. Download it now?")
                       .arg(item.displayVersionString))
            == QMessageBox::Yes;
    }
    void showDownloaded(const QString& path) override
    {
        // The system's own handler installs it (this program installs nothing).
        UrlOpener::open(QUrl::fromLocalFile(path));
    }
    void showError(const QString& text) override
    {
        QMessageBox::warning(QApplication::activeWindow(), title(), text);
    }
};

} // namespace

UpdaterUserDriver& UpdaterUserDriver::standard()
{
    static MessageBoxDriver driver;
    return driver;
}
