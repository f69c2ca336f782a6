#pragma once

#include "Core/Frames/FrameRange.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class SessionHandle;

// The modal "Normalize" dialog: shows the range that will be normalized and its current maximum,
// and asks for the target maximum and whether stereo channels are normalized independently. Both
// choices go into the engine's option set on acceptance; the caller normalizes. Main thread only;
// the document is not owned and must outlive the dialog.
class NormalizeDialog : public QDialog {
    Q_OBJECT
public:
    NormalizeDialog(SessionHandle* document, QWidget* parent);
    ~NormalizeDialog() override;

    double level() const { return m_level; }
    bool independent() const { return m_independent; }
    FrameRange range() const { return m_range; }

    // The offered target levels in dB, loudest first.
    static const std::vector<double>& targetLevels();

    void done(int result) override;

private:
    void buildForm();
    void showCurrentMaximum();
    void setUpIndependentBox();
    void storeChoices();

    SessionHandle* m_document;
    FrameRange m_range;
    double m_level = 0.0;
    bool m_independent = false;
    bool m_storeIndependent = true;

    QLabel* m_timeRangeLabel = nullptr;
    QLabel* m_currentAmplitude = nullptr;
    QComboBox* m_newAmplitude = nullptr;
    QCheckBox* m_separateChannels = nullptr;
};
