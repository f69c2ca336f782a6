#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the message boxes that code under test opens as a user does, from a timer: a box first
// takes the focus, so that the control that had it (an open editor of a grid) loses it, then
// `answer` runs on it. `seen` runs when a box first shows, before it has the focus.
class FocusTakingAnswerer {
public:
    using Step = std::function<void(QMessageBox&)>;

    explicit FocusTakingAnswerer(Step answer, Step seen = {})
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this, answer, seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool())
                return;
            if (!box->isActiveWindow()) {
                if (seen && !box->property("seen").toBool())
                    seen(*box);
                box->setProperty("seen", true);
                box->activateWindow();
                return;
            }
            box->setProperty("answered", true);
            texts << box->text();
            answer(*box);
        });
        m_timer.start(10);
    }

    QStringList texts;

private:
    QTimer m_timer;
};
