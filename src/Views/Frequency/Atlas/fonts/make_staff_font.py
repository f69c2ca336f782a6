#!/usr/bin/python3
# Builds Zivirive.ttf, the staff font of the note slots, from the Euterpe
# musical symbols font (SIL Open Font License 1.1, Debian package
# fonts-oflb-euterpe) with python3-fontforge:
#   U+F0DF  quarter note   (Euterpe U+1D15F)
#   U+F023  sharp          (Euterpe U+266F)
#   U+F062  flat           (Euterpe U+266D)
#   U+F026  G clef         (Euterpe U+1D11E)
#   U+F03F  F clef         (Euterpe U+1D122)
#   U+F0C3  ottava alta    (Euterpe U+1D136)
#   U+F0D7  ottava bassa   (Euterpe U+1D137)
#   U+F02E  dot            (Euterpe U+1D16D, made a spacing glyph)
#   U+0020  space
# Run from this folder: /usr/bin/python3 make_staff_font.py
import fontforge
import psMat

SOURCE = "/usr/share/fonts/truetype/euterpe/Euterpe.ttf"
GLYPHS = {0xF0DF: 0x1D15F, 0xF023: 0x266F, 0xF062: 0x266D,
          0xF026: 0x1D11E, 0xF03F: 0x1D122, 0xF0C3: 0x1D136, 0xF0D7: 0x1D137,
          0xF02E: 0x1D16D, 0x0020: 0x0020}
DOT = 0xF02E
# Staff glyphs stand on their reference line at the baseline: the head's centre (and the
# accidentals with it), the G clef's G line, the F clef's F line. Euterpe's staff space is 398
# units; the clefs grow to a space of em / 3.8, the staff the music size is chosen for.
SHIFT = {0xF0DF: -222, 0xF023: -222, 0xF062: -222, 0xF026: -421, 0xF03F: -1217}
CLEF_SCALE = (2048 / 3.8) / 398
CLEFS = (0xF026, 0xF03F)

source = fontforge.open(SOURCE)
font = fontforge.font()
font.encoding = "UnicodeFull"
font.em = source.em
font.ascent = source.ascent
font.descent = source.descent
font.fontname = "Zivirive"
font.familyname = "Zivirive"
font.fullname = "Zivirive"
font.copyright = source.copyright
font.version = "1.0"
font.sfnt_names = (("English (US)", "License",
                    "This Font Software is licensed under the SIL Open Font License, Version 1.1."),)
for target, origin in GLYPHS.items():
    source.selection.select(origin)
    source.copy()
    font.createChar(target, "uni%04X" % target)
    font.selection.select(("unicode",), target)
    font.paste()
    font[target].width = source[origin].width
for target, dy in SHIFT.items():
    font[target].transform(psMat.translate(0, dy))
for target in CLEFS:
    font[target].transform(psMat.scale(CLEF_SCALE))
    font[target].width = int(round(source[GLYPHS[target]].width * CLEF_SCALE))
# The source's dot is a combining mark without advance; here it stands on its own.
left = font[DOT].boundingBox()[0]
font[DOT].transform(psMat.translate(-left, 0))
font[DOT].width = int(font[DOT].boundingBox()[2])
font.generate("Zivirive.ttf")
