#pragma once

// The sample library: a modal window listing the catalogue's samples by type,
// filtered by type and tag buttons, with each sample's download state; it
// downloads and opens a sample, puts the library's version of a changed one
// back, and offers the clock-drift reference that is generated, not fetched.
// After exec() returned Accepted, fileToOpen() is the file the caller opens.
//
// The static members work on sample files without the window: the store,
// one download with its progress window, and the lookups by which profiles
// name a library sample by its id.
//
// Threads: main thread only. Downloads run inside the modal progress window.

#include "Online/Samples/Catalog/SampleCatalog.h"
#include "Online/Samples/Store/SampleStore.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>

class QLabel;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;
class QWidget;

class SampleLibraryDialog : public QDialog {
    Q_OBJECT
public:
    explicit SampleLibraryDialog(QWidget* parent = nullptr);
    ~SampleLibraryDialog() override;

    QString fileToOpen() const { return m_fileToOpen; }
    void done(int result) override;

    // Item data roles of the tree's entry cells.
    static constexpr int kIndexRole = Qt::UserRole;
    static constexpr int kGeneratedRole = Qt::UserRole + 1;

    static SampleStore sampleStore();
    // True when, at its end, a verified file lies at the entry's local path.
    static bool downloadSample(QWidget* parent, const SampleCatalogEntry& entry);
    static bool findSample(const QString& id, SampleCatalogEntry& entry);
    static QString localPathOf(const SampleCatalogEntry& entry);
    // The local path of a present file (intact or changed), else of a fresh
    // download; empty when that fails.
    static QString ensureSampleAvailable(QWidget* parent, const SampleCatalogEntry& entry);
    // The id of the unchanged library sample at that path, else empty.
    static QString sampleIdForPath(const QString& path);
    static bool isOpenInApp(const QString& path);
    // "414 KB", "1.9 MB".
    static QString sizeText(int64_t bytes);
    // "0:10", "1:16".
    static QString durationText(double seconds);

private:
    void buildForm();
    void rebuildModel();
    void addEntryRow(QStandardItem* group, const SampleCatalogEntry& entry, int index);
    void refreshState(int index);
    void buildFilterBars();
    void applyFilter();
    void updateStatus();
    void onDoubleClicked(const QModelIndex& index);
    void openSelected();
    void openClockDriftGenerator();
    void restoreOriginal();
    // -1 for none or the generated row.
    int selectedSampleIndex() const;
    bool generatedRowSelected() const;
    QList<SampleCatalogEntry> allEntries() const;

    QWidget* m_typeBar = nullptr;
    QWidget* m_tagBar = nullptr;
    QTreeView* m_sampleTree = nullptr;
    QPushButton* m_helpButtonMac = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_helpButtonWin = nullptr;

    SampleCatalog m_catalog;
    QStandardItemModel* m_model = nullptr;
    SampleCatalogEntry m_generatedEntry;
    QList<QPair<QString, QToolButton*>> m_typeButtons;
    QList<QPair<QString, QToolButton*>> m_tagButtons;
    int m_visibleCount = 0;
    QList<SampleState> m_states;
    QList<QStandardItem*> m_statusItems;
    QString m_fileToOpen;
};
