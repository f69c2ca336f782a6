#pragma once

#include <QListWidget>

// One of the two lists of the toolbar customisation (available elements and toolbar contents):
// refuses drops that would move or cover the first row or duplicate a command, and announces
// each drop it performed. Items carry their command id at Qt::UserRole.
// Threads: main thread only.
class CustomListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CustomListWidget(QWidget* parent = nullptr);

    // The other list, where drags between the two come from; not owned.
    QListWidget* partnerList = nullptr;

    // The id of a heading row; ids from kFirstNonCommand on are no commands (387 an unknown
    // name, 388 a separator, 389 a spacer).
    static constexpr int kHeadingId = 1001;
    static constexpr int kFirstNonCommand = 387;

signals:
    void handledDropEvent();

protected:
    void dropEvent(QDropEvent* event) override;

private:
    // The first item of the command with that id; null for any other id.
    QListWidgetItem* elementItem(int id) const;
    // Items without an icon take the icon of the partner list's item with the same id.
    void restoreIcons();
};
