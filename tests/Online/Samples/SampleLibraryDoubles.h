#pragma once

// Doubles for the sample tests: the application's side of the library (a
// folder and download base of the test's own, open documents, the
// clock-drift generator) and a download transfer over the real file
// downloader for the progress window. Also a watcher that answers the modal
// windows a test opens.

#include "Online/Samples/Library/SampleLibraryHost.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace SampleTest {

class FakeLibraryHost : public SampleLibraryHost {
public:
    // Installs itself, and the network transfer of the progress window.
    FakeLibraryHost(const QString& folder, const QString& downloadBase);
    ~FakeLibraryHost() override;

    QString sampleFilesFolder() const override { return folder; }
    QString sampleDownloadBase() const override { return downloadBase; }
    QString languageCode() const override { return language; }
    bool isRemoteControlled() const override { return remote; }
    QStringList openDocumentPaths() const override { return openDocuments; }
    QString generateClockDriftReference(QWidget* parent) override;

    QString folder;
    QString downloadBase;
    QString language = QStringLiteral("en");
    bool remote = false;
    QStringList openDocuments;
    QString generatedPath;
    int generatorRuns = 0;
};

// Notes every modal window as it is shown (by its class name, in order)
// and hands it to the handler from the window's own event loop, unless it
// has gone by then. Seeing the show itself, not polling, also catches a
// window that closes within a few milliseconds.
class ModalWatcher : public QObject {
public:
    using Handler = std::function<void(QWidget* modal)>;
    explicit ModalWatcher(Handler handler);
    ~ModalWatcher() override;

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};

} // namespace SampleTest
