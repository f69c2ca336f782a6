#pragma once

// The trackpad gesture help badge (context property "gestureHelpData"): the
// rectangle of the view being acted on, the arrows to light and the title
// and text that name the gesture and its effect there.
//
// Threads: main thread only.

#include <QObject>
#include <QRectF>
#include <QString>

class GestureHelpModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRectF targetRect READ targetRect NOTIFY changed)
    Q_PROPERTY(int axis READ axis NOTIFY changed)
    Q_PROPERTY(int arrowSet READ arrowSet NOTIFY changed)
    Q_PROPERTY(bool diagonalDown READ diagonalDown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)

public:
    enum Axis : int { kHorizontal = 0, kVertical = 1, kDiagonal = 2, kOmni = 3 };
    Q_ENUM(Axis)

    explicit GestureHelpModel(QObject* parent = nullptr);

    QRectF targetRect() const { return m_targetRect; }
    int axis() const { return m_axis; }
    int arrowSet() const { return m_arrowSet; }
    bool diagonalDown() const { return m_diagonalDown; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    bool isVisible() const { return m_visible; }

    // Every call emits changed; visibleChanged only when it was hidden.
    void show(bool isSwipe, const QRectF& targetRect, int axis, int arrowSet, int horizontalAction,
        int verticalAction, bool diagonalDown, const QString& prefix);
    void hide();

    static QString titleFor(bool isSwipe, int axis, int arrowSet, const QString& prefix);
    static QString textFor(bool isSwipe, int axis, int horizontalAction, int verticalAction);

signals:
    void changed();
    void visibleChanged();

private:
    QRectF m_targetRect;
    int m_axis = kHorizontal;
    int m_arrowSet = 0;
    bool m_diagonalDown = false;
    QString m_title;
    QString m_text;
    bool m_visible = false;
};
