#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Wendo Software"));
    QApplication::setApplicationName(QStringLiteral("Tonaspect Video"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tonaspect Video"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
