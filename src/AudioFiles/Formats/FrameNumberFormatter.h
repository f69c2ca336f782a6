#pragma once

#include <QLocale>
#include <QString>

#include <string>

// Time text of one of three styles (seconds, minutes, hours), chosen once from the length of
// what is shown so that all positions of a document look alike. Used on its owner's thread; the
// style objects hold no state.
class FrameNumberFormatter {
public:
    class Type {
    public:
        virtual ~Type() = default;
        virtual QString formatSeconds(
            int decimals, bool showUnit, bool colonStyle, const QLocale& locale, double seconds) const = 0;
        virtual QString formatWholeSeconds(int wholeSeconds, bool showUnit) const = 0;
    };

    FrameNumberFormatter(bool allowSeconds, bool colonStyle, double durationSeconds);

    void chooseTypeForDuration(bool allowSeconds, double durationSeconds);
    void setType(int type);
    int type() const { return m_type; }
    void setLocale(const QLocale& locale);
    QLocale locale() const;

    QString formatText(int decimals, bool showUnit, double seconds) const;
    std::string formatStdString(int decimals, bool showUnit, double seconds) const;
    // The UTF-8 text cut to size - 1 bytes and a zero byte; nothing for a size below 1.
    void format(char* buffer, int size, int decimals, bool showUnit, double seconds) const;

private:
    int m_type = 0;
    bool m_colonStyle;
    bool m_hasLocale = false;
    QLocale m_locale;
};

// A short text for the length of a media file: "9.9s", "1m 01s", "1h 00m 00s"; empty for 0.
QString formatDuration(double seconds);
