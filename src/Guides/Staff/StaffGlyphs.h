#pragma once

// The code points of the music font "Zivirive" and the glyph strings the staff view, the keyboard
// and the note labels draw with. The note head, sharp and flat strings are the label atlas's own.
//
// Threads: the strings are built once, on first use; read from any thread afterwards.

#include <QChar>
#include <QFont>
#include <QString>

namespace StaffGlyphs {

enum CodePoint : char16_t {
    NoteHead = 0xF0DF,
    Sharp = 0xF023,
    Flat = 0xF062,
    GClef = 0xF026,
    FClef = 0xF03F,
    OttavaAlta = 0xF0C3,
    OttavaBassa = 0xF0D7,
    Dot = 0xF02E,
};

const QString& noteHead();
const QString& sharpNote();
const QString& flatNote();
// G clef, sharp and note head: measured only, for the width of the staff.
const QString& clefSharpNote();
const QString& gClef();
const QString& fClef();
const QString& ottavaAlta();
const QString& ottavaBassa();
// A dot and a space: one step of a dotted octave line.
const QString& octaveDot();

// The music font without a pixel size (registered on first use).
QFont musicFont();

} // namespace StaffGlyphs
