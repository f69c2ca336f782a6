#pragma once

#include <QList>
#include <QPointer>

class FontStyleComboBox;
class LevelMeterSlider;
class NumericEditWidget;
class OutputVolumeSlider;
class QAction;
class QToolBar;
class QToolButton;
class QWidget;
class ScaleWidgetController;
class ToolbarFrequencyEditor;
class TSYSlider;
class UndoRedoMenu;

// The widgets that the main window's toolbars hold, one of each kind (a second item of the same
// kind replaces the pointer). Every pointer is guarded: a rebuild deletes the widgets on the
// next pass of the event loop.
// Threads: main thread only; the widgets belong to their toolbars.
struct ToolbarWidgets {
    QPointer<FontStyleComboBox> minNote;
    QPointer<FontStyleComboBox> maxNote;
    QPointer<FontStyleComboBox> profileSelector;
    QPointer<QWidget> profileSpacer;
    QPointer<NumericEditWidget> sliderCount;
    QPointer<LevelMeterSlider> inputVolume;
    QPointer<TSYSlider> brightness;
    QPointer<TSYSlider> contrast;
    QPointer<ToolbarFrequencyEditor> minFrequency;
    QPointer<ToolbarFrequencyEditor> maxFrequency;
    QPointer<OutputVolumeSlider> outputVolume;
    QPointer<NumericEditWidget> playbackSpeed;
    QPointer<ScaleWidgetController> scaleController;
    QPointer<QAction> undo;
    QPointer<QAction> redo;
    QPointer<UndoRedoMenu> undoMenu;
    QPointer<UndoRedoMenu> redoMenu;
    QPointer<QToolButton> playButton;
    QList<QPointer<QWidget>> spacers;
    QList<QPointer<QToolBar>> toolbars;
};
