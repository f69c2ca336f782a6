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

    static constexpr int kSeparatorId = 1001;

signals:
    void handledDropEvent();

protected:
    void dropEvent(QDropEvent* event) override;

private:
    QListWidgetItem* itemWithCommand(int id) const;
};
