#pragma once

#include <QStaticText>

#include <map>

class QFont;

// Prepared rich texts of the ruler labels (an italic f with the subscript
// R1, R2, ...), by ruler number; entries are kept until the process exits.
//
// Threads: main thread only.
class RulerLabelCache {
public:
    // The font table of the profile layer, installed by it.
    class FontSource {
    public:
        virtual ~FontSource() = default;
        // Sets target to the font of the table's entry, its size times factor;
        // flag as the table takes it.
        virtual void makeFont(int entry, QFont& target, int flag, double factor) const = 0;
    };

    static RulerLabelCache& instance();
    // Not owned; nullptr before the source goes away.
    static void setFontSource(const FontSource* source);

    // "<i>f</i><sub>R%1</sub>", prepared for font when one is given on first use.
    const QStaticText& getLabel(int number, const QFont* font);
    // The same followed by ": ".
    const QStaticText& getLabelWithColon(int number, const QFont* font);
    // The ruler label font: the first font-table entry enlarged by 1.2; target
    // is left as it is while no font table is installed.
    static void labelFont(QFont& target, int flag);

    RulerLabelCache(const RulerLabelCache&) = delete;
    RulerLabelCache& operator=(const RulerLabelCache&) = delete;

private:
    RulerLabelCache() = default;
    static const QStaticText& entry(
        std::map<int, QStaticText>& map, const char* pattern, int number, const QFont* font);

    std::map<int, QStaticText> m_labels;
    std::map<int, QStaticText> m_labelsWithColon;
};
