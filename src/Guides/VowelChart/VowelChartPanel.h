#pragma once

// The panel above the vowel chart: the profile combo, the profile bar shown while vowels are
// edited, and a tool bar of the main window's vowel chart commands.
//
// Threads: main thread only. Ownership: the form's widgets and the tool bar are children.

#include "Guides/VowelChart/VowelChartPanelForm.h"

#include <QPointer>
#include <QToolBar>
#include <QWidget>

class VowelChartPanel : public QWidget, public Ui::VowelChartPanel {
    Q_OBJECT

public:
    explicit VowelChartPanel(QWidget* parent = nullptr);

    void setProfileBarVisible(bool visible);
    QToolBar* toolBar() const { return m_toolBar; }

public slots:
    void updateToolbarStatus();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setWidgetFont(QWidget* widget, const QFont& font);
    void createToolBar();
    void fixHeight();

    QPointer<QToolBar> m_toolBar;
};
