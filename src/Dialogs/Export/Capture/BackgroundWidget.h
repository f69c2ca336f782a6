#pragma once

#include <QWidget>

// A frameless, solid white top-level window that stands behind the main window while the screen
// is read, so that transparent parts of the window frame come out white. Main thread only; made
// without a parent, deleted by its user.
class BackgroundWidget : public QWidget {
    Q_OBJECT
public:
    BackgroundWidget();

    bool shown = false;

protected:
    void showEvent(QShowEvent* event) override;
};
