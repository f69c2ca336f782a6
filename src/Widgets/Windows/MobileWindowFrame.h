#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

class QLabel;
class QScrollArea;
class QToolButton;

// A frameless frame around a top-level window, shown instead of it when
// mobile window frames are on: a 44-pixel header with the window's title and
// a "Done" button, and the window's contents scrolling below. The frame
// follows its window's shows, hides and title, and deletes itself after the
// window is destroyed.
//
// Threads: main thread only. The frame does not own its content window's
// lifetime decisions: the window stays a child of the frame's scroll area.
class MobileWindowFrame : public QWidget {
    Q_OBJECT

public:
    static constexpr int headerHeight = 44;

    // Made by the show filter of installMobileWindowFrames, never elsewhere.
    explicit MobileWindowFrame(QWidget* content);
    ~MobileWindowFrame() override;

    QWidget* content() const { return m_content; }
    QWidget* header() const { return m_header; }
    QLabel* titleLabel() const { return m_title; }
    QToolButton* doneButton() const { return m_done; }

    void updateTitle();
    void placeOnScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<QWidget> m_content;
    QWidget* m_header = nullptr;
    QLabel* m_title = nullptr;
    QToolButton* m_done = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QSize m_contentSize;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

// Wraps every ordinary window and dialog in a MobileWindowFrame when it is
// shown, for the rest of the run. Called once at start-up when
// "TSY_MOBILE_WINDOW_FRAMES" is set; nothing when already installed or
// without an application object.
void installMobileWindowFrames();
// Whether the shown widget is one that gets a frame.
bool shouldWrapInMobileFrame(QObject* object);
