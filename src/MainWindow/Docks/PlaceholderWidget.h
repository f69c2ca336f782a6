#pragma once

#include <QDockWidget>
#include <QPointer>

// An empty dock of the main window that keeps another widget (the status bar's spacer below
// it) as wide as itself.
//
// Threads: main thread only. The sized widget is not owned.
class PlaceholderWidget : public QDockWidget {
    Q_OBJECT
public:
    explicit PlaceholderWidget(QWidget* parent = nullptr);

    void setSizedWidget(QWidget* widget);
    QWidget* sizedWidget() const { return m_sized; }

protected:
    // Gives the sized widget, while it exists, a fixed width equal to the dock's own.
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_sized;
};
