#pragma once

#include <QRect>
#include <QString>

class QComboBox;
class QGridLayout;
class QLayout;
class QToolButton;
class QWidget;

// Helpers that windows, dialogs and pages share: remembered geometry, placing
// and sizing windows, wrapping tool tips, sizing combo boxes, system symbols
// on list buttons and forcing layouts to recompute.
//
// Threads: main thread only.

// Layout and size.
void setRetainSizeWhenHidden(QWidget* widget, bool retain, bool hide);
// Invalidates every layout of the tree, children before their parent.
void relayoutWidgetTree(QWidget* widget);
void invalidateLayoutTree(QLayout* layout);
// Column 0 of both grids gets the widest size hint found in either column 0.
void alignGridFirstColumns(QGridLayout* first, QGridLayout* second);

// Tool tips.
QString toRichToolTip(const QString& text);
// Empty texts and texts holding a tag unchanged; others as rich text.
QString wrapToolTipText(const QString& text);
void wrapWidgetToolTip(QWidget* widget);
// Wraps the tool tips of every descendant of the root (not the root's own).
void enableToolTipWrapping(QWidget* root);

// Combo boxes.
int comboArrowWidth(QComboBox* combo);
void fitComboBoxWidthToItems(QComboBox* combo);
void applyComboPadding(QComboBox* combo);

// Buttons: symbol 0 "plus", 1 "minus", 2 "chevron.up", 3 "chevron.down".
// Without the symbol in the icon theme the button keeps its arrow or text.
void setButtonSymbol(QToolButton* button, int symbol);

// Window geometry, in the settings group of the window's object name under
// "geometry".
void saveWindowGeometry(QWidget* widget);
bool restoreWindowGeometry(QWidget* widget);
// Restores or, failing that, centres on the next event-loop turn; adjusts the
// size at once in both cases.
void restoreGeometryOrCenter(QWidget* widget);
// Only for a widget with a parent object and a screen.
void centerOnScreen(QWidget* widget);
void centerOver(QWidget* reference, QWidget* window);
// Width = height × golden ratio, capped at the screen's available width.
void applyGoldenRatioWidth(QWidget* widget);
// Resizes the widget so that its frame fills the rectangle (less the menu-bar
// strip when asked), moving it to the available top-left first when asked.
void fitWindowFrameToRect(QWidget* widget, const QRect& rect, bool belowMenuBar, bool moveToTopLeft);

// Native window adjustments of other platforms; nothing to do here.
void disableWindowAnimation(QWidget* widget);
void refreshCursorRects(QWidget* widget);
void platformLayoutHook(QWidget* container, QWidget* child);
