// The clipped-text report of the user-interface set: the texts of a window that need more room
// than their widget gives them.

#include "Remote/Gui/RemoteGuiCommands.h"

#include "Remote/Gui/RemoteUserInterface.h"
#include "Remote/Protocol/JsonRpcDispatcher.h"
#include "Remote/Protocol/RemoteError.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QMainWindow>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

// One text that lacks room along one axis, with need and have in pixels. A widget can have several
// entries, for example one for each axis or one for each tab. The rectangle is relative to the
// inspected window, and the widget pointer is borrowed, so an entry must not outlive its widget.
struct ClippedText {
    QWidget* widget = nullptr;
    QString kind;
    QString text;
    QString axis;
    int need = 0;
    int have = 0;
    QRect rect;
};

// Every measurement ends here, so this is the one place that decides what counts as clipped: a
// need of 100 with 100 available fits, 101 does not. Accelerator marks are removed so that the
// text reads as it does on screen.
void addClippedText(std::vector<ClippedText>& out, QWidget* widget, const QString& kind, const QString& text,
    const QString& axis, int need, int have, const QRect& rect)
{
    if (need > have)
        out.push_back(
            ClippedText { widget, kind, RemoteGuiCommands::stripAccelerators(text), axis, need, have, rect });
}

// With this flag the ampersand of "&Open" takes no width, as when the text is drawn; a plain
// horizontalAdvance would count it.
int mnemonicWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

int pixelMetric(const QWidget* widget, QStyle::PixelMetric metric)
{
    return widget->style()->pixelMetric(metric, nullptr, widget);
}

// Measures the cells that are at least partly in view. Rows scrolled out are still walked but add
// nothing, and so do the children of collapsed rows.
void measureItems(std::vector<ClippedText>& out, QAbstractItemView* view, QWidget* window)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QRect viewport(QPoint(0, 0), view->viewport()->size());
    // Both are null for other views such as lists, which then have no hidden columns to skip and
    // no rows to descend into.
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const auto* table = qobject_cast<const QTableView*>(view);
    // Depth-first: a tree's expanded row is visited right after its own columns.
    auto visit = [&](auto&& self, const QModelIndex& parent) -> void {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                if ((tree && tree->isColumnHidden(column)) || (table && table->isColumnHidden(column)))
                    continue;
                const QModelIndex index = model->index(row, column, parent);
                const QString text
                    = index.isValid() ? model->data(index, Qt::DisplayRole).toString() : QString();
                const QRect cell = view->visualRect(index);
                // A cell with a widget of its own shows that widget, which collectClippedText
                // finds and measures as a child of the window.
                if (text.isEmpty() || !cell.intersects(viewport) || view->indexWidget(index))
                    continue;
                // Room from the cell's left edge to its right edge or the viewport's, whichever
                // comes first. QRect::right() is left + width - 1, hence the + 1: a cell from 10
                // to 109 in a viewport ending at 79 has 79 - 10 + 1 = 70. The left edge is not
                // limited, so a part scrolled out to the left still counts as room.
                const int have = std::min(cell.right(), viewport.right()) - cell.left() + 1;
                // visualRect answers in viewport coordinates, while the report uses those of the
                // window.
                const QPoint topLeft = view->viewport()->mapTo(window, cell.topLeft());
                addClippedText(out, view, QStringLiteral("item"), text, QStringLiteral("width"),
                    view->sizeHintForIndex(index).width(), have, QRect(topLeft, QSize(have, cell.height())));
            }
            // Children are looked up under column 0, the column whose index a tree view expands.
            const QModelIndex first = model->index(row, 0, parent);
            if (tree && tree->isExpanded(first))
                self(self, first);
        }
    };
    // The lambda gets itself as an argument because it cannot name itself in its own body. The
    // walk starts at the view's root index, so a view showing only a branch of its model is
    // measured for that branch.
    visit(visit, view->rootIndex());
}

// Makes at most two entries: the current text, and the widest of the other items, which would be
// cut once it is chosen. The style option is filled by hand because the combo box's own
// initStyleOption is protected.
void measureCombo(std::vector<ClippedText>& out, QComboBox* combo, const QRect& rect)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.iconSize = combo->iconSize();
    // The style is asked for the text field alone, so the arrow and the frame do not count as
    // room.
    const int have = combo->style()
                         ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                         .width();
    const QFontMetrics metrics(combo->font());
    auto widthOf = [&](int row) {
        // An icon takes its width plus 4 from the text's room, so a 16 pixel icon adds 20 to the
        // need.
        const int icon = combo->itemIcon(row).isNull() ? 0 : combo->iconSize().width() + 4;
        return metrics.horizontalAdvance(combo->itemText(row)) + icon;
    };
    const int current = combo->currentIndex();
    // The index is -1 when nothing is selected, and an editable box may then still hold typed
    // text; no icon is counted in that case.
    const int currentIcon
        = current >= 0 && !combo->itemIcon(current).isNull() ? combo->iconSize().width() + 4 : 0;
    addClippedText(out, combo, QStringLiteral("combo"), combo->currentText(), QStringLiteral("width"),
        metrics.horizontalAdvance(combo->currentText()) + currentIcon, have, rect);
    // One entry stands for all other items, so a long list cannot flood the report. Among equally
    // wide items the first wins, and if none has a width above 0, the index stays -1 and nothing
    // is added.
    int widest = -1;
    int widestWidth = 0;
    for (int row = 0; row < combo->count(); ++row) {
        if (row == current)
            continue;
        const int width = widthOf(row);
        if (width > widestWidth) {
            widest = row;
            widestWidth = width;
        }
    }
    if (widest >= 0)
        addClippedText(out, combo, QStringLiteral("combo item"), combo->itemText(widest),
            QStringLiteral("width"), widestWidth, have, rect);
}

// Goes through all descendants of the window and measures each by its kind. The first matching
// branch wins, so a class must be tested before its base class. Widgets that match no branch are
// passed over.
void collectClippedText(QWidget* window, std::vector<ClippedText>& out)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // findChildren also returns the contents of dialogs parented to this window; comparing
        // window() leaves those out. Pages that are not showing fail the visibility test.
        if (!widget->isVisible() || widget->window() != window || widget->width() < 1 || widget->height() < 1)
            continue;
        const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QFontMetrics metrics(widget->font());
        const QString width = QStringLiteral("width");
        const QString height = QStringLiteral("height");
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label showing a picture or a movie draws no text that could be cut.
            if (label->text().isEmpty() || !label->pixmap().isNull() || label->movie())
                continue;
            // Wrapped text adapts to the width it is given, so only the height can be short: text
            // that needs three lines in a label two lines high is reported.
            if (label->wordWrap()) {
                addClippedText(out, label, QStringLiteral("label"), label->text(), height,
                    label->heightForWidth(label->width()), label->height(), rect);
            } else {
                // Without wrapping both axes can fail, and the label then gets two entries.
                const QSize hint = label->sizeHint();
                addClippedText(out, label, QStringLiteral("label"), label->text(), width, hint.width(),
                    label->width(), rect);
                addClippedText(out, label, QStringLiteral("label"), label->text(), height, hint.height(),
                    label->height(), rect);
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            auto* tool = qobject_cast<QToolButton*>(button);
            // A tool button meant to show only its icon shows its text while it has none.
            if (button->text().isEmpty()
                || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()))
                continue;
            const QString kind = qobject_cast<QCheckBox*>(button) ? QStringLiteral("checkbox")
                : qobject_cast<QRadioButton*>(button)             ? QStringLiteral("radio")
                : tool                                            ? QStringLiteral("toolbutton")
                                                                  : QStringLiteral("button");
            // The hint already includes the icon and the style's padding, so it can be compared
            // with the button's size directly.
            const QSize hint = button->sizeHint();
            addClippedText(out, button, kind, button->text(), width, hint.width(), button->width(), rect);
            addClippedText(out, button, kind, button->text(), height, hint.height(), button->height(), rect);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty())
                continue;
            // Only the title is measured, with the margin counted on both sides. A title of 120
            // with a margin of 9 needs 138; an indicator of 16 and a spacing of 6 raise that to
            // 160 for a checkable box.
            int need = mnemonicWidth(metrics, group->title())
                + 2 * pixelMetric(group, QStyle::PM_LayoutLeftMargin);
            if (group->isCheckable())
                need += pixelMetric(group, QStyle::PM_IndicatorWidth)
                    + pixelMetric(group, QStyle::PM_CheckBoxLabelSpacing);
            addClippedText(
                out, group, QStringLiteral("groupbox"), group->title(), width, need, group->width(), rect);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            const int space = pixelMetric(tabs, QStyle::PM_TabBarTabHSpace);
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (!tabs->isTabVisible(tab))
                    continue;
                const QRect tabRect = tabs->tabRect(tab);
                // The need is the style's padding, the text and the icon with a gap of 4: 24 + 60
                // + 20 = 104 for a 16 pixel icon. It is compared with the tab's own width and not
                // with that of the whole bar.
                const int icon = tabs->tabIcon(tab).isNull() ? 0 : tabs->iconSize().width() + 4;
                addClippedText(out, tabs, QStringLiteral("tab"), tabs->tabText(tab), width,
                    space + mnemonicWidth(metrics, tabs->tabText(tab)) + icon, tabRect.width(),
                    QRect(tabs->mapTo(window, tabRect.topLeft()), tabRect.size()));
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            // A header is itself a QAbstractItemView, so this branch has to stand before the one
            // for item views. Vertical headers are left out.
            if (header->orientation() == Qt::Vertical || !header->model())
                continue;
            const int margin = 2 * pixelMetric(header, QStyle::PM_HeaderMargin);
            // While the sort indicator is shown, its room is counted in every section, whichever
            // column is sorted.
            const int mark
                = header->isSortIndicatorShown() ? pixelMetric(header, QStyle::PM_HeaderMarkSize) : 0;
            for (int visual = 0; visual < header->count(); ++visual) {
                // Sections are walked in the order they appear, but size, text and visibility are
                // asked for by logical index, which differs once the user has moved a column.
                const int section = header->logicalIndex(visual);
                if (header->isSectionHidden(section))
                    continue;
                const QString text
                    = header->model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                const int size = header->sectionSize(section);
                addClippedText(out, header, QStringLiteral("header"), text, width,
                    margin + mark + metrics.horizontalAdvance(text), size,
                    QRect(header->mapTo(window, QPoint(header->sectionViewportPosition(section), 0)),
                        QSize(size, header->height())));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            measureItems(out, view, window);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            measureCombo(out, combo, rect);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            // The minimum hint of a spin box allows for its limits and not just for the present
            // value, so an entry can appear although the text shown now still fits.
            addClippedText(out, spin, QStringLiteral("spinbox"), spin->text(), width,
                spin->minimumSizeHint().width(), spin->width(), rect);
        }
    }
}

// Builds a path such as "page/group/okButton" to find the widget by. Names are put in front while
// climbing, so the outermost comes first, and the window itself is left out. Unnamed widgets and
// those with Qt's internal "qt_" names are skipped, so the path can be short or even empty.
QString pathBelow(const QWidget* widget, const QWidget* window)
{
    QStringList names;
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            names.prepend(name);
    }
    return names.join(QLatin1Char('/'));
}

} // namespace

// Looks at the most recent modeless dialog unless a target is given. The reply is a plain list,
// empty when every measured text fits.
QJsonValue RemoteGuiCommands::windowClippedText(const QJsonObject& params) const
{
    const QString target
        = JsonRpcDispatcher::optionalString(params, QStringLiteral("target"), QStringLiteral("modeless"));
    QWidget* window = nullptr;
    if (target == QLatin1String("main"))
        window = m_ui.mainWindow();
    else if (target == QLatin1String("options") || target == QLatin1String("modal")
        || target == QLatin1String("modeless"))
        window = resolveWindow(target);
    else
        throw RemoteError(-32602,
            QStringLiteral("unknown target: %1 (main | options | modal | modeless)").arg(target),
            QJsonObject { { QStringLiteral("target"), target } });
    std::vector<ClippedText> found;
    collectClippedText(window, found);
    // Reading order: top to bottom, then left to right. The sort is stable, so entries with the
    // same position, such as the width and height of one button, stay in the order they were
    // found.
    std::stable_sort(found.begin(), found.end(), [](const ClippedText& a, const ClippedText& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    QJsonArray list;
    for (const ClippedText& item : found)
        list.append(QJsonObject { { QStringLiteral("kind"), item.kind },
            { QStringLiteral("className"), QString::fromLatin1(item.widget->metaObject()->className()) },
            { QStringLiteral("path"), pathBelow(item.widget, window) }, { QStringLiteral("text"), item.text },
            { QStringLiteral("axis"), item.axis }, { QStringLiteral("need"), item.need },
            { QStringLiteral("have"), item.have },
            { QStringLiteral("rect"),
                QJsonArray { item.rect.x(), item.rect.y(), item.rect.width(), item.rect.height() } } });
    return list;
}
