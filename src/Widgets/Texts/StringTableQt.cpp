/*
 * Keeps the translated texts in a list indexed by their numbers, so a lookup costs no translation;
 * that work is done in reloadStrings, which also refills the content dictionary. The string
 * getters and both formatting functions end in text(), where the range is checked. The nested
 * provider forwards Core's requests to the same table, so both sides see the same texts.
 */
#include "Widgets/Texts/StringTableQt.h"

#include <QCoreApplication>


StringTableQt::StringTableQt()
{
    setInstance(this);
    UiTextProvider::install(&m_coreProvider);
    try {
        reloadStrings();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so both
        // registrations are undone here; otherwise they would point at a dead table.
        UiTextProvider::install(nullptr);
        setInstance(nullptr);
        throw;
    }
}

StringTableQt::~StringTableQt()
{
    // Each registration is cleared only while it still names this table, so one made later by
    // another object survives.
    if (UiTextProvider::installed() == &m_coreProvider)
        UiTextProvider::install(nullptr);
    if (instance() == this)
        setInstance(nullptr);
}

const QString& StringTableQt::text(uint32_t id) const
{
    // Static because a reference to it is returned and must outlive the call.
    static const QString empty;
    return id < kCount ? m_texts.at(id) : empty;
}

void StringTableQt::getStdString(uint32_t id, std::string& out)
{
    out = text(id).toStdString();
}

void StringTableQt::formatStdString(uint32_t id, std::string* out, ...)
{
    // The translated text is the format, so a translation must keep conversions that match the
    // arguments in type and order.
    std::string format;
    getStdString(id, format);
    va_list arguments;
    va_start(arguments, out);
    *out = QString::vasprintf(format.c_str(), arguments).toStdString();
    va_end(arguments);
}

std::string StringTableQt::translateContentName(const std::string& name)
{
    return m_contentTranslator.translate(name);
}

void StringTableQt::getStringInto(uint32_t id, QString& out)
{
    out = text(id);
}

QString StringTableQt::getString(uint32_t id) const
{
    return text(id);
}

void StringTableQt::formatString(uint32_t id, QString* out, ...)
{
    QString format;
    getStringInto(id, format);
    va_list arguments;
    va_start(arguments, out);
    *out = vformat(format, arguments);
    va_end(arguments);
}

void StringTableQt::reloadStrings()
{
    // A fresh list: texts handed out before keep what they had.
    QList<QString> texts;
    texts.reserve(kCount);
    for (uint32_t id = 0; id < kCount; ++id)
        texts.append(QCoreApplication::translate("StringTableQt", sourceText(id)));
    // Replaced only once complete: an exception in the loop leaves the former texts in place.
    m_texts = std::move(texts);
    m_contentTranslator.reload();
}

QString StringTableQt::CoreTextProvider::getString(int id) const
{
    return id >= 0 ? m_table.getString(static_cast<uint32_t>(id)) : QString();
}

std::string StringTableQt::CoreTextProvider::translateContentName(const std::string& text) const
{
    return m_table.translateContentName(text);
}
