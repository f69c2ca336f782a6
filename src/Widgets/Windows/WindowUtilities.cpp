/*
 * Independent helpers for widgets and windows: refreshing layouts, wrapping tool tips, sizing
 * combo boxes, and storing, restoring and computing window positions. Stored geometry lies in the
 * application's settings under the widget's object name, so each window that saves it needs a
 * distinct name, set before saving or restoring.
 */
#include "Widgets/Windows/WindowUtilities.h"

#include "Platform/ThemeIcons/SymbolIcon.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString kGeometryKey = QStringLiteral("geometry");

} // namespace

void setRetainSizeWhenHidden(QWidget* widget, bool retain, bool hide)
{
    // sizePolicy() returns a copy, so the changed policy has to be set back.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(retain);
    widget->setSizePolicy(policy);
    if (hide)
        widget->hide();
}

void relayoutWidgetTree(QWidget* widget)
{
    // Children go first, so each parent's layout is computed from size hints that are already
    // fresh.
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        relayoutWidgetTree(child);
    if (QLayout* layout = widget->layout())
        invalidateLayoutTree(layout);
}

void invalidateLayoutTree(QLayout* layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout())
            invalidateLayoutTree(inner);
        else
            item->invalidate();
    }
    // activate() does nothing for a layout that counts as up to date, so it must be invalidated
    // first.
    layout->invalidate();
    layout->activate();
}

void alignGridFirstColumns(QGridLayout* first, QGridLayout* second)
{
    int width = 0;
    for (QGridLayout* grid : { first, second }) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            QLayoutItem* item = grid->itemAtPosition(row, 0);
            // Empty cells and nested layouts in the first column are skipped; a widget spanning
            // several columns counts with its full width. Widest hints of 80 and 120 in the two
            // grids give both a minimum of 120.
            if (item && item->widget())
                width = std::max(width, item->widget()->sizeHint().width());
        }
    }
    first->setColumnMinimumWidth(0, width);
    second->setColumnMinimumWidth(0, width);
}

QString toRichToolTip(const QString& text)
{
    // Qt breaks long rich-text tool tips into lines but keeps plain text on one; the span turns
    // the text into rich text.
    return QStringLiteral("<span>%1</span>").arg(text);
}

QString wrapToolTipText(const QString& text)
{
    static const QRegularExpression s_tag(QStringLiteral("<[^>]*>"));
    // Text that already holds a tag is left alone, so a second pass does not nest spans: "Save"
    // becomes "<span>Save</span>" and then stays so.
    if (text.isEmpty() || s_tag.match(text).hasMatch())
        return text;
    return toRichToolTip(text);
}

void wrapWidgetToolTip(QWidget* widget)
{
    const QString tip = widget->toolTip();
    const QString wrapped = wrapToolTipText(tip);
    if (wrapped != tip)
        widget->setToolTip(wrapped);
}

void enableToolTipWrapping(QWidget* root)
{
    // The tool tip of the root itself is not touched, and tips set after this call stay as they
    // are until the next one.
    for (QWidget* child : root->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        wrapWidgetToolTip(child);
        enableToolTipWrapping(child);
    }
}

int comboArrowWidth(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).width();
}

void fitComboBoxWidthToItems(QComboBox* combo)
{
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    const QRect m = metrics.boundingRect(QLatin1Char('m'));
    // Leaves room for the widest item, the arrow and one letter "m". Items of 90, an arrow of 20
    // and a letter box 9 wide give 90 + 20 + 8 + 1 = 119.
    combo->setMinimumWidth(widest + comboArrowWidth(combo) + (m.right() - m.left()) + 1);
}

void applyComboPadding(QComboBox* combo)
{
    QStyle* style = combo->style();
    const int left = style->pixelMetric(QStyle::PM_ComboBoxFrameWidth, nullptr, combo)
        + style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, combo);
    // This replaces a style sheet set on the combo box earlier. Both widths are measured before it
    // takes effect.
    combo->setStyleSheet(QStringLiteral("QComboBox { padding-right: %1px; padding-left: %2px; }")
                             .arg(comboArrowWidth(combo))
                             .arg(left));
}

void setButtonSymbol(QToolButton* button, int symbol)
{
    static const char* const kSymbols[] = { "plus", "minus", "chevron.up", "chevron.down" };
    // Valid symbols are 0 to 3; with another number, or when no icon is found, the button keeps
    // its present look.
    if (symbol < 0 || symbol >= static_cast<int>(std::size(kSymbols)))
        return;
    const QIcon icon = symbolIcon(QString::fromLatin1(kSymbols[symbol]));
    if (icon.isNull())
        return;
    // A tool button with an arrow type draws the arrow instead of its icon.
    button->setArrowType(Qt::NoArrow);
    button->setIcon(icon);
}

void saveWindowGeometry(QWidget* widget)
{
    QSettings settings;
    settings.beginGroup(widget->objectName());
    settings.setValue(kGeometryKey, widget->saveGeometry());
    settings.endGroup();
}

bool restoreWindowGeometry(QWidget* widget)
{
    QSettings settings;
    settings.beginGroup(widget->objectName());
    if (!settings.contains(kGeometryKey))
        return false;
    return widget->restoreGeometry(settings.value(kGeometryKey).toByteArray());
}

void restoreGeometryOrCenter(QWidget* widget)
{
    // The centring is queued, so it uses the size that adjustSize() sets below, and it is dropped
    // if the widget is deleted first.
    if (!restoreWindowGeometry(widget))
        QTimer::singleShot(0, widget, [widget] { centerOnScreen(widget); });
    // Runs after a successful restore too, so the stored position is kept while the size is fitted
    // to the contents again.
    widget->adjustSize();
}

void centerOnScreen(QWidget* widget)
{
    // A widget without a parent is left where it is.
    if (!widget->parent() || !widget->screen())
        return;
    const QRect area = widget->screen()->availableGeometry();
    const QRect own = widget->geometry();
    const int x = (area.left() + area.right()) / 2 - (own.right() - own.left()) / 2;
    const int y = (area.top() + area.bottom()) / 2 - (own.bottom() - own.top()) / 2;
    widget->move(x, y);
}

void centerOver(QWidget* reference, QWidget* window)
{
    // Frame geometry counts the title bars on both sides. The reference should be a top-level
    // window, since a child's geometry is relative to its parent. A target from 100 to 499 and a
    // frame 200 wide give x = 299 - 100 = 199.
    const QRect target = reference->frameGeometry();
    const QRect frame = window->frameGeometry();
    window->move((target.left() + target.right()) / 2 - frame.width() / 2,
        (target.top() + target.bottom()) / 2 - frame.height() / 2);
}

void applyGoldenRatioWidth(QWidget* widget)
{
    // A height of 400 gives 647; a height of 1000 gives 1618, cut to 1280 on a screen with that
    // much available width.
    int width = static_cast<int>(std::lround(widget->height() * 1.6180339887));
    if (QScreen* screen = widget->screen())
        width = std::min(width, screen->availableGeometry().width());
    widget->resize(width, widget->height());
}

void fitWindowFrameToRect(QWidget* widget, const QRect& rect, bool belowMenuBar, bool moveToTopLeft)
{
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // Zero or negative when the available area starts below the screen's top: a menu bar of 25
    // gives -25, which shortens the window.
    const int extra = belowMenuBar && screen ? screen->geometry().top() - available.top() : 0;
    if (moveToTopLeft)
        widget->move(available.topLeft());
    const QRect frame = widget->frameGeometry();
    // resize() sets the size without the frame, so the frame's share is taken off: for a rect 800
    // wide, a widget of 500 with a frame of 510 becomes 790. Only the size of the rect is used,
    // not its position.
    widget->resize(rect.width() + widget->width() - frame.width(),
        rect.height() + extra + widget->height() - frame.height());
}

void disableWindowAnimation(QWidget*) {}

void refreshCursorRects(QWidget*) {}

void platformLayoutHook(QWidget*, QWidget*) {}
