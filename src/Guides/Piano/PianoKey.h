#pragma once

// The keys of the piano keyboard. A key lies along the frequency axis at the staff positions of
// its note (28 an octave, 4 a white key): white keys have a narrow part beside the black keys and
// a full part at the tip; black keys stand at fixed fractions of their octave. PianoKey holds the
// shape; the five subclasses lay it out.
//
// Threads: built and drawn wherever the keyboard paints (the render thread, while the main thread
// is blocked); read by the keyboard's input on the main thread.

#include "Guides/Piano/Keyboard.h"

#include <QColor>
#include <QFontMetrics>
#include <QPointF>
#include <QRectF>
#include <QString>

class FrequencyConverter;
class LinLogConverter;
class QPainter;

class Keyboard::PianoKey {
public:
    // The axis and the key length across it (its last pixel).
    struct Layout {
        const LinLogConverter* axis;
        const FrequencyConverter* converter;
        bool vertical;
        int length;
        // The axis pixel of a (fractional) staff position.
        double pixel(double position) const;
    };

    static constexpr double kWhiteCut = 0.618034;
    static constexpr double kBlackLength = 0.6238738738738738;

    PianoKey(int note, const FrequencyConverter& converter, bool black);
    virtual ~PianoKey() = default;

    virtual void draw(QPainter& painter, const QFontMetrics& metrics);
    virtual void layout(const Layout& layout) = 0;

    int note;
    const FrequencyConverter* converter;
    bool pressed = false;
    bool selected = false;
    QColor color;
    bool hasLabel;
    QPointF labelCentre;
    int labelBox[2] = { 0, 0 };
    QRectF narrowPart;
    QRectF fullPart;
    int pointCount = 4;
    QString name;
    bool vertical = false;
    bool black;
    QRectF bounds;

protected:
    // A rectangle from along1 to along2 on the axis and across1 to across2 across it.
    QRectF part(double along1, double along2, double across1, double across2) const;
    void layoutWhite(const Layout& layout, double narrowFrom, double narrowTo, bool cut);
};

class Keyboard::LeftWhiteKey : public Keyboard::PianoKey {
public:
    LeftWhiteKey(int note, const FrequencyConverter& converter);
    void layout(const Layout& layout) override;
};

class Keyboard::MiddleWhiteKey : public Keyboard::PianoKey {
public:
    MiddleWhiteKey(int note, const FrequencyConverter& converter);
    void layout(const Layout& layout) override;
};

class Keyboard::RightWhiteKey : public Keyboard::PianoKey {
public:
    RightWhiteKey(int note, const FrequencyConverter& converter);
    void layout(const Layout& layout) override;
};

class Keyboard::FullWhiteKey : public Keyboard::PianoKey {
public:
    FullWhiteKey(int note, const FrequencyConverter& converter);
    void layout(const Layout& layout) override;
};

class Keyboard::BlackKey : public Keyboard::PianoKey {
public:
    BlackKey(int note, const FrequencyConverter& converter);
    void layout(const Layout& layout) override;
};
