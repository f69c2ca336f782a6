#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/FontData.h"

#include <QObject>
#include <QString>

#include <array>

class QFont;

// The fonts of the eleven user-interface text elements. One live table holds
// the fonts in force; views take their fonts from it. The class is also the
// translation context "FontTable" of the entry names.
//
// Threads: main thread only. The live table, the table of defaults and the
// system font description are function-local statics.
class FontTable : public QObject {
    Q_OBJECT

public:
    enum Fonts : int {
        SliderLabels = 0,
        Scales = 1,
        Piano = 2,
        StaffView = 3,
        Markers = 4,
        TextDisplay = 5,
        LabelHarmonics = 6,
        VowelChart = 7,
        HarmonicVowels = 8,
        StatisticsPanel = 9,
        EggDisplay = 10,
        NumFonts = 11,
    };

    // The note-name notation of the shared frequency converter (0 German,
    // written without accidental signs). The program installs it; without
    // one the notation is 1.
    class NotationSource {
    public:
        virtual ~NotationSource();
        virtual int notation() const = 0;
    };
    // Not owned; nullptr uninstalls.
    static void setNotationSource(const NotationSource* source);

    // One table of the eleven fonts. Only the entries that are stored (all but
    // Markers, StatisticsPanel and EggDisplay) are read and written, and only
    // when they differ from their defaults; sizes of files not written for
    // macOS are converted by FontData::kPointFactor.
    class FontTableInstance : public LoadableFromXML {
    public:
        FontTableInstance();
        ~FontTableInstance() override;

        void loadDefaultValues();
        void readFromElement(const XmlElement& element) override;
        void writeToElement(XmlElement& element) const override;
        std::string elementName() const override { return "FontTable"; }

        // The live table, made with the defaults on first use.
        static FontTableInstance& getInstance();
        // A copy of the entry; a music-symbol face falls back to "Arial" in
        // notation 0, which has no accidental signs to draw.
        static FontData getFontNotationSafe(const FontTableInstance& table, int index);
        // Face, point size and bold (weight above 500) of the font.
        static void setFont(FontTableInstance& table, int index, const QFont& font);
        static void setFontSize(FontTableInstance& table, int index, int points);

        std::array<FontData, NumFonts> fonts;
    };

    // The live table's entry.
    static FontData& getFont(int index);
    // The translated entry name; empty outside 0-10.
    static QString getFontDisplayName(int index);
};
