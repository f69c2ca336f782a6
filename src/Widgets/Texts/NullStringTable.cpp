/*
 * Registers itself as the current table on construction and unregisters on destruction; lookups in
 * between give nothing.
 */
#include "Widgets/Texts/NullStringTable.h"

NullStringTable::NullStringTable()
{
    setInstance(this);
}

NullStringTable::~NullStringTable()
{
    // A table constructed later may have taken over, and clearing unconditionally would unregister
    // that one.
    if (instance() == this)
        setInstance(nullptr);
}

void NullStringTable::getStdString(uint32_t, std::string&) {}

void NullStringTable::formatStdString(uint32_t, std::string*, ...) {}

void NullStringTable::formatString(uint32_t, QString*, ...) {}

std::string NullStringTable::translateContentName(const std::string& name)
{
    return name;
}

void NullStringTable::getStringInto(uint32_t, QString&) {}

QString NullStringTable::getString(uint32_t) const
{
    static const QString s_nullString;
    return s_nullString;
}

void NullStringTable::reloadStrings() {}
