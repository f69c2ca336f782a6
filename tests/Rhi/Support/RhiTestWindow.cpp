/*
 * Builds a real Quick window for the rendering tests around a scene compiled from an inline QML
 * string. showWindow registers the viewport type, then the constructor compiles the scene that
 * imports it, and the window is sized, shown and given time to be exposed. The colour helpers then
 * judge the pixels of a grab.
 */
#include "Support/RhiTestWindow.h"

#include "Settings/Colors/ColorTable.h"
#include "Rhi/Viewport/RhiViewport.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QElapsedTimer>
#include <QtQml>

#include <gtest/gtest.h>

namespace RhiTest {

namespace {
const char* const kScene = R"(
import QtQuick
import RhiViewport 1.0
Item {
    id: root
    property bool initErrorVisible: false
    RhiViewport { objectName: "viewport"; anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        visible: root.initErrorVisible
        color: "#202020"
        Text {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            text: "Graphics initialization failed.\n\nClick on Help > Send Support Request to contact us."
        }
    }
}
)";
}

RhiTestWindow::RhiTestWindow()
{
    QQmlComponent component(&m_engine);
    component.setData(kScene, QUrl());
    m_root = qobject_cast<QQuickItem*>(component.create());
    if (!m_root) {
        ADD_FAILURE() << component.errorString().toStdString();
        return;
    }
    m_root->setParentItem(contentItem());
    m_viewport = m_root->findChild<RhiViewport*>(QStringLiteral("viewport"));
}

RhiTestWindow::~RhiTestWindow()
{
    // The scene root has only a visual parent, which does not own it. It is deleted here while
    // m_engine, a member destroyed after this body, still lives.
    delete m_root;
}

void RhiTestWindow::synchronizeRenderThread(RhiRenderContext& ctx)
{
    if (onSync)
        onSync(ctx);
}

QImage RhiTestWindow::grab()
{
    return grabWindow();
}

std::unique_ptr<RhiTestWindow> showWindow(int width, int height)
{
    static const bool registered = [] {
        qmlRegisterType<RhiViewport>("RhiViewport", 1, 0, "RhiViewport");
        return true;
    }();
    (void)registered;
    auto window = std::make_unique<RhiTestWindow>();
    window->resize(width, height);
    // The root is not anchored to the window, so it needs its size set by hand; it is null when
    // the scene failed to compile.
    if (window->root()) {
        window->root()->setWidth(width);
        window->root()->setHeight(height);
    }
    window->show();
    EXPECT_TRUE(waitUntilExposed(*window));
    return window;
}

bool waitUntilExposed(QWindow& window)
{
    QElapsedTimer timer;
    timer.start();
    while (!window.isExposed() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return window.isExposed();
}

QColor background()
{
    return ColorTable::getQColor(ColorTable::ScaleBackground);
}

bool near(QColor a, QColor b, int tolerance)
{
    // Alpha is not compared. With tolerance 8, channel values 120 and 128 still match, 120 and 129
    // do not.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

void saveGrab(const QImage& image, const char* name)
{
    image.save(QStringLiteral("/tmp/rhi-%1-%2.png").arg(QLatin1String(backendName()), QLatin1String(name)));
}

const char* backendName()
{
    // An unset variable or another value counts as "opengl".
    return qEnvironmentVariable("QSG_RHI_BACKEND") == QLatin1String("vulkan") ? "vulkan" : "opengl";
}
}
