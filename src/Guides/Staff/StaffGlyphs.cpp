/*
 * Hands out the music-font strings by reference. Three are passed through from the label atlas, so
 * both use the same text; the others are assembled once by glyphs and kept in function-local
 * statics.
 */
#include "Guides/Staff/StaffGlyphs.h"

#include "Views/Frequency/Atlas/LabelAtlas.h"

namespace StaffGlyphs {

namespace {
QString glyphs(std::initializer_list<char16_t> codes)
{
    QString text;
    for (char16_t c : codes)
        text += QChar(c);
    return text;
}
}

const QString& noteHead()
{
    return LabelAtlas::staffNoteGlyph();
}

const QString& sharpNote()
{
    return LabelAtlas::staffSharpNoteGlyph();
}

const QString& flatNote()
{
    return LabelAtlas::staffFlatNoteGlyph();
}

const QString& clefSharpNote()
{
    static const QString text = glyphs({ GClef, Sharp, NoteHead });
    return text;
}

const QString& gClef()
{
    static const QString text = glyphs({ GClef });
    return text;
}

const QString& fClef()
{
    static const QString text = glyphs({ FClef });
    return text;
}

const QString& ottavaAlta()
{
    static const QString text = glyphs({ OttavaAlta });
    return text;
}

const QString& ottavaBassa()
{
    static const QString text = glyphs({ OttavaBassa });
    return text;
}

const QString& octaveDot()
{
    static const QString text = glyphs({ Dot, u' ' });
    return text;
}

QFont musicFont()
{
    // The label atlas registers the font with its first staff font.
    const QFont registered = LabelAtlas::makeStaffFont(1);
    // Only the family is taken over, so whatever size the font made with 1 has does not reach the
    // result; a caller sets its own size before measuring or drawing.
    return QFont(registered.family());
}

} // namespace StaffGlyphs
