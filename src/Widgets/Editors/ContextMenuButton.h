#pragma once

#include <QToolButton>

class QMenu;

// A narrow arrow button, like the numeric editors', that opens a menu under
// itself when pressed; without a menu it swallows clicks.
//
// Threads: main thread only. The menu is not owned.
class ContextMenuButton : public QToolButton {
    Q_OBJECT

public:
    explicit ContextMenuButton(QWidget* parent = nullptr);
    ~ContextMenuButton() override;

    void setContextMenu(QMenu* menu) { m_menu = menu; }
    QMenu* contextMenu() const { return m_menu; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onMenuHidden();

    bool m_hovered = false;
    QMenu* m_menu = nullptr;
};
