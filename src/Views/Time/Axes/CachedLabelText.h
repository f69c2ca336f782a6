#pragma once

// One axis label prepared for drawing: its text, measured size, the laid-out
// static text and the ascent of its first line. Entries belong to the
// LabelTextCache of one thread and must not be handed to another thread.

#include <QStaticText>
#include <QString>

#include <cstdint>

class QFont;

struct CachedLabelText {
    QString text;
    int32_t width = -1;
    int32_t height = -1;
    QStaticText staticText;
    double lineAscent = 0.0;

    void prepare(const QString& labelText, const QFont& font);
};
