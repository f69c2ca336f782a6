/*
 * Moves the save stamp between its fields and the XML element of a marker list. The constructor
 * registers the object as the list's dbContent, through which the list's reading and writing reach
 * it, so the list must outlive it.
 */
#include "Markers/Lists/FileMarkerDBXMLContent.h"

#include "Core/Files/UniqueNames.h"
#include "Core/Xml/XmlAttributes.h"
#include "Markers/Lists/FileMarkerData.h"

#include <QDateTime>
#include <QLocale>

FileMarkerDBXMLContent::FileMarkerDBXMLContent(FileMarkerData& owner, bool stamp)
    : m_owner(owner)
{
    m_owner.dbContent = this;
    if (stamp) {
        tag = IO::makeUuidString();
        saveTime = QDateTime::currentSecsSinceEpoch();
    }
}

FileMarkerDBXMLContent::~FileMarkerDBXMLContent()
{
    // A header created later may have taken the place of this one; its link must stay.
    if (m_owner.dbContent == this)
        m_owner.dbContent = nullptr;
}

void FileMarkerDBXMLContent::readAttributes(const XmlElement& element)
{
    getAttributeString(tag, element.attribute("tag"));
    getAttributeString(computer, element.attribute("computer"));
    getAttributeString(user, element.attribute("user"));
    getAttributeLongLong(saveTime, element.attribute("saveTime"));
}

void FileMarkerDBXMLContent::writeAttributes(XmlElement& element) const
{
    // Written even when empty, unlike the next two.
    element.setAttribute("tag", tag);
    setAttributeIfNotEmpty(element, "computer", computer);
    setAttributeIfNotEmpty(element, "user", user);
    setAttributeLongLong(element.getOrCreateAttribute("saveTime"), saveTime);
}

QString FileMarkerDBXMLContent::saveTimeText() const
{
    // The C locale gives English day and month names in every user language.
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(saveTime).toLocalTime(),
               QStringLiteral("ddd MMM dd HH:mm:ss yyyy"))
        + QLatin1Char('\n');
}
