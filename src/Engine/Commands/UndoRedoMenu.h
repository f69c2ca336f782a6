#pragma once

#include <QMenu>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

// The drop-down of an undo or redo action: the step names, next step first; hovering a row
// selects it and every row above it, clicking asks for that many steps. Main thread only.
class UndoRedoMenu : public QMenu {
    Q_OBJECT
public:
    UndoRedoMenu();

    void setRedoMode(int redo) { m_isRedo = redo; }
    void setItems(const QStringList& items);
    QListWidget* list() const { return m_list; }
    QLineEdit* countLabel() const { return m_countLabel; }

signals:
    void doUndoRedo(int numActions);

public slots:
    void itemEntered(QListWidgetItem* item);
    void itemClicked(QListWidgetItem* item);
    void onAboutToShow();

private:
    QListWidget* m_list;
    QLineEdit* m_countLabel;
    int m_isRedo = 0;
};
