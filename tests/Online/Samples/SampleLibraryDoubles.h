#pragma once

// Doubles for the sample tests: the application's side of the library (a
// folder and download base of the test's own, open documents, the
// clock-drift generator) and a download transfer over the real file
// downloader for the progress window. Also a watcher that answers the modal
// windows a test opens.

#include "Online/Samples/Library/SampleLibraryHost.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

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

// Every 20 ms, hands the modal window on top to the handler whenever another
// one has come to the top; the class names seen are kept in order.
class ModalWatcher : public QObject {
public:
    using Handler = std::function<void(QWidget* modal)>;
    explicit ModalWatcher(Handler handler);

    QStringList seen;

private:
    void poll();

    Handler m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

} // namespace SampleTest
