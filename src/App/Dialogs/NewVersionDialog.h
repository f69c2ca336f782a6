#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Shown while the check for a new version runs; then says that this version is the latest or
// that the check failed. Main thread only.
class NewVersionDialog : public QDialog {
    Q_OBJECT
public:
    enum Result { UpToDate = 1, CheckFailed = 2 };

    explicit NewVersionDialog(QWidget* parent = nullptr);

    // The answer of the check; ignored once the dialog was closed.
    void showResult(int result);

private slots:
    void on_cancelButton_clicked();

private:
    QLabel* m_status;
    QLabel* m_downloadLink;
    QPushButton* m_cancelButton;
};
