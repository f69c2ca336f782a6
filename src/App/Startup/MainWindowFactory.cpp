#include "App/Startup/MainWindowFactory.h"

#include "App/Application/AppVersion.h"

#include <QMainWindow>

namespace {

class EmptyMainWindowFactory : public MainWindowFactory {
public:
    std::unique_ptr<QWidget> createMainWindow() override
    {
        auto window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QString::fromUtf8(AppVersion::applicationName));
        window->resize(1280, 800);
        return window;
    }
};

} // namespace

MainWindowFactory& MainWindowFactory::defaultFactory()
{
    static EmptyMainWindowFactory factory;
    return factory;
}
