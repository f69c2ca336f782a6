#include "Core/Ui/CDPI.h"

#include "Core/Installation/InstallationPoint.h"
#include "Core/Log/Logger.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

CDPI::WindowSource* s_windowSource = nullptr;
CDPI::ScaledSizes* s_scaledSizes = nullptr;
const InstallationPoint windowSourcePoint("CDPI::WindowSource", [] { return s_windowSource != nullptr; });
const InstallationPoint scaledSizesPoint("CDPI::ScaledSizes", [] { return s_scaledSizes != nullptr; });

} // namespace

CDPI::CDPI()
{
    update();
}

CDPI& CDPI::getInstance()
{
    static CDPI s_instance;
    return s_instance;
}

void CDPI::setWindowSource(WindowSource* source)
{
    s_windowSource = source;
}

void CDPI::setScaledSizes(ScaledSizes* sizes)
{
    s_scaledSizes = sizes;
}

QScreen* CDPI::measuredScreen()
{
    if (s_windowSource) {
        if (QWindow* window = s_windowSource->mainWindow(); window && window->screen())
            return window->screen();
    }
    return QGuiApplication::primaryScreen();
}

void CDPI::update()
{
    if (m_measured)
        return;
    QScreen* screen = measuredScreen();
    if (!screen)
        return; // no window system yet; the next call measures
    const double ratio = screen->devicePixelRatio();
    devicePixelRatio = ratio;
    uiScaleFactor = ratio;
    if (s_scaledSizes)
        s_scaledSizes->updateMetrics();
    logMessageQString(QStringLiteral("CDPI[%1]: logicalDpi %2*%3  devicePixelRatio %4  uiScaleFactor %5")
                          .arg(screen->name())
                          .arg(screen->logicalDotsPerInchX(), 0, 'f', 1)
                          .arg(screen->logicalDotsPerInchY(), 0, 'f', 1)
                          .arg(devicePixelRatio, 0, 'f', 2)
                          .arg(uiScaleFactor, 0, 'f', 2));
    m_measured = true;
}

void CDPI::remeasure()
{
    if (!m_measured)
        return;
    m_measured = false;
    update();
}
