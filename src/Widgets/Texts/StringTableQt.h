#pragma once

#include "Core/Text/UiTextProvider.h"
#include "Widgets/Texts/StringTable.h"
#include "Widgets/Texts/UserContentTranslator.h"

#include <QList>
#include <QObject>
#include <QString>

// The application's string table: the 232 numbered texts translated through
// the installed Qt translators in the context "StringTableQt", and the content
// translator. Its constructor makes it the current table (and Core's text
// provider) before the first filling; its destructor clears both first.
//
// Threads: constructed, refilled and destroyed on the main thread; see
// StringTable.
class StringTableQt : public QObject, public StringTable {
    Q_OBJECT

public:
    StringTableQt();
    ~StringTableQt() override;

    void getStdString(uint32_t id, std::string& out) override;
    void formatStdString(uint32_t id, std::string* out, ...) override;
    std::string translateContentName(const std::string& name) override;
    void getStringInto(uint32_t id, QString& out) override;
    QString getString(uint32_t id) const override;
    void formatString(uint32_t id, QString* out, ...) override;
    // Refills the texts and the content dictionary under the translators
    // installed now.
    void reloadStrings() override;

    UserContentTranslator& contentTranslator() { return m_contentTranslator; }

private:
    // Core's view of the table, for the subsystems below the widgets.
    class CoreTextProvider : public UiTextProvider {
    public:
        explicit CoreTextProvider(StringTableQt& table) : m_table(table) {}
        QString getString(int id) const override;
        std::string translateContentName(const std::string& text) const override;

    private:
        StringTableQt& m_table;
    };

    // A number outside the catalogue gives an empty text.
    const QString& text(uint32_t id) const;

    QList<QString> m_texts;
    UserContentTranslator m_contentTranslator;
    CoreTextProvider m_coreProvider { *this };
};
