#pragma once

#include <QPixmap>
#include <QWidget>

class ColorSchemeDialog;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

// The "Settings" tab of the colour map page: the displayed dynamic range, the
// shaded-relief switch, the control point tools and the function generator.
// It forwards its buttons and the interpolation choice to the owner page,
// which reads and writes the widgets directly.
//
// Threads: main thread only. The owner is not owned; it outlives the tab.
class ColorSchemeSettingsPage : public QWidget {
    Q_OBJECT

public:
    ColorSchemeSettingsPage(ColorSchemeDialog* owner, QWidget* parent = nullptr);
    ~ColorSchemeSettingsPage() override;

    // Control point tools without the generator, its editors with it.
    void updateEnabledState();

    QGroupBox* groupBox;
    QLabel* m_labelMaxPixmap;
    QLabel* m_labelMax;
    NumericEditWidget* m_colorMapTop;
    QLabel* m_labelRangePixmap;
    QLabel* m_labelRange;
    NumericEditWidget* m_colorMapRange;
    QLabel* m_labelSpectrumExtraRangePixmap;
    QLabel* m_labelSpectrumExtraRange;
    NumericEditWidget* m_spectrumExtraRange;
    QGroupBox* groupBox_2;
    QCheckBox* m_spectrogramShadeEffect;
    NumericEditWidget* m_reliefSpacerWidget;
    QGroupBox* m_controlPointsGroup;
    QPushButton* m_spaceEvenlyButton;
    QPushButton* m_reverseOrderButton;
    QComboBox* m_interpolationMethod;
    QGroupBox* m_generatorGroup;
    QCheckBox* m_useFunction;
    QComboBox* m_generatorFunction;
    QWidget* m_generatorControlsWidget;
    NumericEditWidget* m_gammaEdit;
    NumericEditWidget* m_offsetEdit;
    NumericEditWidget* m_rangeEdit;

public slots:
    void OnBnClickedInterpolateColors();
    void OnBnClickedSpaceEvenly();
    void OnBnClickedReverseOrder();

private:
    void buildForm();
    void setUp();

    ColorSchemeDialog* m_owner;
    QPixmap m_brightnessPixmap;
    QPixmap m_contrastPixmap;
};
