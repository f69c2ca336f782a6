#pragma once

#include "Dialogs/Export/Image/ImageExportOptions.h"

#include <QDialog>
#include <QSize>

class NumericEditWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

// Chooses the pixel size of the captured area: a video preset, or a custom width and height
// whose aspect ratio can be kept. The choices are stored in the image export options on OK.
// Modal; main thread only. The record is not owned and must outlive the dialog.
class SetWindowSizeDialog : public QDialog {
    Q_OBJECT
public:
    // step: of the editors and of fitting; below 2 means 1.
    SetWindowSizeDialog(QWidget* parent, const QSize& currentSize, int step, Options::ImageExportOptions& options);

    void accept() override;
    QSize requestedSize() const;
    double aspectRatio() const { return m_aspectRatio; }

private:
    void buildForm();
    void storeOptions();
    void updateCurrentSize();
    void onWidthChanged();
    void onHeightChanged();
    void onAspectRatioChanged(double ratio);
    void swapDimensions();
    void useCurrentSize();
    void fitToCurrentSize();
    void showRatio();
    int roundedWidth() const;
    int roundedHeight() const;

    Options::ImageExportOptions& m_options;
    QSize m_currentSize;
    int m_sizeStep;
    double m_aspectRatio = 0.0;

    QLabel* m_currentSizeLabel = nullptr;
    QRadioButton* m_hdRadio = nullptr;
    QRadioButton* m_fullHDRadio = nullptr;
    QRadioButton* m_4kRadio = nullptr;
    QRadioButton* m_customRadio = nullptr;
    NumericEditWidget* m_width = nullptr;
    QToolButton* m_swapDimensionsButton = nullptr;
    NumericEditWidget* m_height = nullptr;
    NumericEditWidget* m_aspectRatioEdit = nullptr;
    QCheckBox* m_keepAspectRatio = nullptr;
    QPushButton* m_useCurrentSizeButton = nullptr;
    QPushButton* m_fitToCurrentSizeButton = nullptr;
};
