#pragma once

#include "Engine/Documents/FileSessionOperation.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class FontStyleComboBox;

// The open documents that can become one channel of a stereo file: mono, with at least one
// frame. Collected in the order the operation is applied.
class FileListUpdater : public FileSessionOperation {
public:
    void apply(FileSession& window) override;
    void clear();

    QStringList titles;
    std::vector<int> windowIds;
    std::vector<int> sampleRates;
};

// The modal "Combine Mono to Stereo" dialog: picks two open mono documents for the left and the
// right channel and refuses a pair whose sampling rates differ. It hands back the two window ids;
// the caller builds the stereo document. Main thread only.
class CombineMonoToStereoDialog : public QDialog {
    Q_OBJECT
public:
    explicit CombineMonoToStereoDialog(QWidget* parent);

    // How many open documents the dialog would list.
    static int eligibleFileCount();

    int leftWindowId() const { return m_leftWindowId; }
    int rightWindowId() const { return m_rightWindowId; }

    void accept() override;

private:
    void fillFileLists();

    FileListUpdater m_files;
    FontStyleComboBox* m_leftFile = nullptr;
    FontStyleComboBox* m_rightFile = nullptr;
    int m_leftWindowId = 0;
    int m_rightWindowId = 0;
};
