#include "Core/Ui/ScrollHistory.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/WholeFileWriter.h"

ScrollHistory::~ScrollHistory() = default;

void ScrollHistory::readFromElement(const XmlElement& element)
{
    ticks.clear();
    for (const XmlElement& child : element.children("Tick")) {
        Tick tick;
        getAttributeInt(tick.pos, child.attribute("pos"));
        getAttributeDouble(tick.time, child.attribute("time"));
        ticks.push_back(tick);
    }
}

void ScrollHistory::writeToElement(XmlElement& element) const
{
    for (const Tick& tick : ticks) {
        XmlElement child = element.appendChild("Tick");
        setAttributeInt(child.getOrCreateAttribute("pos"), tick.pos);
        setAttributeDouble(child.getOrCreateAttribute("time"), tick.time);
    }
}

void ScrollHistory::add(int pos, double time)
{
    ticks.push_back({ pos, time });
}

void ScrollHistory::clear()
{
    ticks.clear();
}

void ScrollHistory::writeText(const QString& path) const
{
    IO::createParentFolder(path.toUtf8().constData());
    QByteArray text("pos;time\n");
    for (const Tick& tick : ticks)
        text += (QString::number(tick.pos) + QLatin1Char(';') + QString::number(tick.time, 'f', 7)).toUtf8()
            + '\n';
    QString reason;
    IO::writeWholeFile(path, text, reason);
}
