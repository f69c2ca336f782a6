#pragma once

// The pictures of the clock-drift reference clip: a hand that turns once per second over a dial
// with one tick per frame, a progress ring over the whole clip, a legend of elapsed time, frame,
// frame within the second, marker tone and progress, and a machine-readable frame code.
// Everything fixed is painted once into a static layer; a frame is a copy of it with the moving
// parts on top. Lead-in frames share one pre-rendered image.
//
// Threads: immutable after construction; renderFrame only reads it and paints on its own copy,
// so any number of threads may call it at once.

#include "AudioFiles/Formats/FrameNumberFormatter.h"

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QStringList>

class QPainter;

class ClockFaceRenderer {
public:
    ClockFaceRenderer(int width, int height, double frameRate, double duration, double leadIn);

    // Frame n of the reference proper, counted from 0 after the lead-in.
    QImage renderFrame(int n) const;

    const QImage& staticLayer() const { return m_staticLayer; }
    // Null without a lead-in.
    const QImage& leadInImage() const { return m_leadInImage; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int framesPerTurn() const { return m_framesPerTurn; }
    int totalFrames() const { return m_totalFrames; }
    double radius() const { return m_radius; }
    double legendX() const { return m_legendX; }

    // The legend texts of frame n (elapsed, frame, hand, marker, progress).
    QStringList legendValues(int n) const;
    // The fourth parameter line, "hand: ... deg per frame, one turn per second".
    QString handLine() const;
    // n with a blank before every group of three digits from the right.
    static QString groupedDigits(long long n);

private:
    void drawStaticLayer(QPainter& painter) const;
    void drawLeadInLayer(QPainter& painter) const;
    void drawBezel(QPainter& painter) const;
    void drawDial(QPainter& painter) const;
    void drawSecondMarkerArcs(QPainter& painter) const;
    void drawLegendHeader(QPainter& painter) const;
    double drawLegendEntry(
        QPainter& painter, const QString& label, const QString& value, double x, double y, double width) const;
    void drawProgressRing(QPainter& painter, double p) const;
    void drawHand(QPainter& painter, double angle) const;
    void drawLegendValues(QPainter& painter, int n) const;

    int m_width;
    int m_height;
    double m_frameRate;
    double m_duration;
    double m_leadIn;
    int m_framesPerTurn;
    int m_handDigits;
    int m_totalFrames;
    double m_centreX;
    double m_centreY;
    double m_radius;
    double m_legendX;
    double m_legendWidth;
    QFont m_baseFont;
    QFont m_labelFont;
    QFont m_valueFont;
    QFont m_titleFont;
    QFont m_smallFont;
    QFont m_dialFont;
    FrameNumberFormatter m_timeFormatter;
    QLocale m_locale;
    QStringList m_labels;
    QImage m_staticLayer;
    QImage m_leadInImage;
};
