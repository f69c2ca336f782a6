/*
 * Shows undo or redo steps as a list with a count line below it. Hovering selects the rows from
 * the top through the hovered one and states their number; clicking emits that number and hides
 * the menu. Each opening starts with no selection and an empty count.
 */
#include "Engine/Commands/UndoRedoMenu.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidgetAction>

UndoRedoMenu::UndoRedoMenu()
    : m_list(new QListWidget(this))
    , m_countLabel(new QLineEdit(this))
{
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    // Without mouse tracking, itemEntered would come only while a mouse button is held down.
    m_list->setMouseTracking(true);
    auto* listAction = new QWidgetAction(this);
    listAction->setDefaultWidget(m_list);
    addAction(listAction);
    m_countLabel->setReadOnly(true);
    m_countLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* countAction = new QWidgetAction(this);
    countAction->setDefaultWidget(m_countLabel);
    addAction(countAction);
    m_list->setStyleSheet(QStringLiteral(
        "QListView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    m_list->setFixedSize(170, 130);
    connect(m_list, &QListWidget::itemEntered, this, &UndoRedoMenu::itemEntered);
    connect(m_list, &QListWidget::itemClicked, this, &UndoRedoMenu::itemClicked);
    connect(this, &QMenu::aboutToShow, this, &UndoRedoMenu::onAboutToShow);
}

void UndoRedoMenu::setItems(const QStringList& items)
{
    m_list->clear();
    m_list->addItems(items);
}

void UndoRedoMenu::itemEntered(QListWidgetItem* item)
{
    const int row = m_list->row(item);
    // Clearing first lets the selection shrink: moving from row 4 up to row 1 leaves rows 0 and 1,
    // a count of 2.
    m_list->clearSelection();
    const QItemSelection rows(m_list->model()->index(0, 0), m_list->model()->index(row, 0));
    m_list->selectionModel()->select(
        rows, QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows);
    const int n = row + 1;
    m_countLabel->setText(
        m_isRedo != 0 ? tr("Redo %n action(s)", nullptr, n) : tr("Undo %n action(s)", nullptr, n));
}

void UndoRedoMenu::itemClicked(QListWidgetItem* item)
{
    // Rows count from 0 and steps from 1, so clicking row 2 asks for 3 steps.
    emit doUndoRedo(m_list->row(item) + 1);
    hide();
}

void UndoRedoMenu::onAboutToShow()
{
    m_list->clearSelection();
    m_countLabel->setText(QString());
}
