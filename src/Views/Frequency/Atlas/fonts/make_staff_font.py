#!/usr/bin/python3
# Builds Zivirive.ttf, the staff font of the note slots, from the Euterpe
# musical symbols font (SIL Open Font License 1.1, Debian package
# fonts-oflb-euterpe) with python3-fontforge:
#   U+F0DF  quarter note   (Euterpe U+1D15F)
#   U+F023  sharp          (Euterpe U+266F)
#   U+F062  flat           (Euterpe U+266D)
# Run from this folder: /usr/bin/python3 make_staff_font.py
import fontforge

SOURCE = "/usr/share/fonts/truetype/euterpe/Euterpe.ttf"
GLYPHS = {0xF0DF: 0x1D15F, 0xF023: 0x266F, 0xF062: 0x266D}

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
font.generate("Zivirive.ttf")
