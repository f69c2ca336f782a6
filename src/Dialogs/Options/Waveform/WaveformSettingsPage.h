#pragma once

#include "Dialogs/Options/Base/OptionsPage.h"

#include <QIcon>
#include <QPalette>
#include <QSize>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QRectF;
class QToolButton;

// The "Waveform" tab of the analyzer view page: the Waveform and the Timeline with their scales
// and filmstrips, the waveform layout (symmetric or skyline, linear or decibel) and whether the
// channels of a stereo file share one lane. Every click writes the live option set and asks for an
// update at once; OnOK has nothing left to do. The layout, stereo and filmstrip operations are
// also offered to the menu commands as static operations.
//
// Threads: main thread only.
class WaveformSettingsPage : public OptionsPage {
    Q_OBJECT

public:
    explicit WaveformSettingsPage(QWidget* parent = nullptr);

    std::string helpId() const override { return "ref-settings-display-waveform"; }
    void readOptions() override;
    // Every click applies at once, so OK has nothing left to do.
    void OnOK() override { }

    // Store and notify even when nothing changes.
    static void setWaveformLayout(bool symmetric, bool decibel);
    static void setStereoChannelsSeparate(bool separate);
    static void setFilmstrips(bool waveform, bool timeline);

    // The icons of the layout and stereo buttons, drawn with palette.
    static QIcon makeLayoutIcon(int id, const QPalette& palette);
    static QIcon makeStereoIcon(
        bool separate, bool symmetric, bool decibel, QSize size, const QPalette& palette);
    // The sample waveform of a channel (0 or 1) in rect, as the views would draw it.
    static void drawWaveformPreview(QPainter& painter, const QRectF& rect, bool symmetric, bool decibel,
        int channel, const QPalette& palette);

    QCheckBox* m_waveformViewButton;
    QCheckBox* m_waveformTimeScaleButton;
    QCheckBox* m_waveformFilmstripButton;
    QCheckBox* m_timelineViewButton;
    QCheckBox* m_timelineAmplitudeScaleButton;
    QCheckBox* m_timelineTimeScaleButton;
    QCheckBox* m_timelineFilmstripButton;
    QGroupBox* m_layoutGroup;
    QLabel* m_layoutHintLabel;
    QLabel* m_linearLabel;
    QLabel* m_decibelLabel;
    QLabel* m_symmetricLabel;
    QLabel* m_skylineLabel;
    QToolButton* m_symmetricLinearButton;
    QToolButton* m_symmetricDecibelButton;
    QToolButton* m_skylineLinearButton;
    QToolButton* m_skylineDecibelButton;
    QGroupBox* m_stereoGroup;
    QLabel* m_stereoHintLabel;
    QLabel* m_stereoCombinedLabel;
    QLabel* m_stereoSeparateLabel;
    QToolButton* m_stereoCombinedButton;
    QToolButton* m_stereoSeparateButton;
    QButtonGroup* m_layoutButtons = nullptr;
    QButtonGroup* m_stereoButtons = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void fillControls();
    void updateEnabling();
    void updateLayoutIcons();
    void updateStereoIcons(bool force);
    void onLayoutClicked(int id);
    void onStereoClicked(int id);

    bool m_stereoIconsValid = false;
    bool m_stereoIconsSymmetric = true;
    bool m_stereoIconsDecibel = false;
};
