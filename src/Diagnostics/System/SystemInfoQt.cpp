/*
 * Gathers facts about the process and the machine and composes them into one text report. Two ways
 * lead to composeReport: buildReport runs the profiler tool in the calling thread, while
 * logSystemInfo runs it on a pool thread and comes back through a queued call. Both keep the
 * tool's JSON in m_hardwareReport, so a filled answer is reused and an empty one is asked for
 * again the next time. The interface language is in the report only if setUILanguage was called
 * before.
 */
#include "Diagnostics/System/SystemInfoQt.h"

#include "Core/Files/ApplicationFolders.h"
#include "Core/Files/GivenEnvironment.h"
#include "Core/Files/StandardFolders.h"
#include "Core/Log/Logger.h"
#include "Platform/MemoryPressure/MemoryStatus.h"
#include "Platform/OsVersion/OsVersion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QTextStream>
#include <QThreadPool>

#include <link.h>
#include <unistd.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>

namespace {

// Callback of dl_iterate_phdr; data is the list that loadedImagePaths passes in. Entries without a
// name are skipped, the program itself among them. The result must stay 0, as any other value ends
// the walk early.
int collectImage(struct dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name && info->dlpi_name[0] != '\0')
        static_cast<QStringList*>(data)->append(QString::fromUtf8(info->dlpi_name));
    return 0;
}

// Without a slash the whole path is the name; a path that ends in a slash gives an empty one.
// "/usr/lib/libQt6Core.so.6" gives "libQt6Core.so.6".
QString fileNameOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

QString localeName() { return QLocale::system().name(); }

} // namespace

SystemInfoQt& SystemInfoQt::getInstance()
{
    // Lives until the program exits, which lets the work queued by logSystemInfo keep a pointer to
    // it.
    static SystemInfoQt instance;
    return instance;
}

bool SystemInfoQt::isBigSurOrAbove()
{
    // One answer for the run, the same that the user interface gets from the platform layer.
    return OsVersion::isBigSurOrLater();
}

uint64_t SystemInfoQt::getAvailableSystemMemoryBytes()
{
    return MemoryStatus::availableMemoryBytes();
}

QString SystemInfoQt::getUserName()
{
    const char* user = std::getenv("USER");
    return user ? QString::fromLocal8Bit(user) : QString();
}

// The leading colons select the free function; without them the method would call itself without
// end.
QString SystemInfoQt::getApplicationsFolder() { return ::getApplicationsFolder(); }

void SystemInfoQt::setBundlePath(const QString& path) { setApplicationBundlePath(path); }

QString SystemInfoQt::getBundlePath() { return getApplicationBundlePath(); }

QStringList SystemInfoQt::loadedImagePaths()
{
    QStringList paths;
    // The loader lists the program itself first, without a path.
    char self[4096];
    // readlink writes no terminating zero, so the text is built from the returned length. On
    // failure the length is -1 and the program is left out of the list.
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0)
        paths << QString::fromUtf8(self, static_cast<qsizetype>(length));
    dl_iterate_phdr(collectImage, &paths);
    return paths;
}

QStringList SystemInfoQt::librariesWithPrefix(const QStringList& paths, const QString& prefix)
{
    // For the prefix "Qt" both "QtCore" and "libQt6Core.so.6" are kept, while "libQt5Core.so.5" is
    // not. Any other prefix is compared with the plain file name, including its "lib".
    const bool qt = prefix == QLatin1String("Qt");
    QStringList kept;
    for (const QString& path : paths) {
        const QString name = fileNameOf(path);
        if (name.startsWith(prefix) || (qt && name.startsWith(QLatin1String("libQt6"))))
            kept << path;
    }
    return kept;
}

QStringList SystemInfoQt::loadedLibraries(const QString& prefix)
{
    return librariesWithPrefix(loadedImagePaths(), prefix);
}

// Keeps the paths that lie at least one folder below a search path. With the search path
// "/opt/app/plugins", "/opt/app/plugins/platforms/libqxcb.so" is kept, but
// "/opt/app/plugins/libother.so" is not, since no further slash follows the prefix. The comparison
// is plain text: links and relative parts are not resolved.
QStringList SystemInfoQt::pluginsInSearchPaths(const QStringList& paths, const QStringList& searchPaths)
{
    QStringList kept;
    for (const QString& path : paths) {
        for (const QString& folder : searchPaths) {
            // The added slash ends the folder name, so that "/opt/plugins" does not match
            // "/opt/plugins2/a/b.so".
            const QString prefix = folder + QLatin1Char('/');
            if (path.startsWith(prefix) && path.indexOf(QLatin1Char('/'), prefix.size()) >= 0) {
                // A path that occurs twice is kept once, and the first matching folder ends the
                // search for it.
                if (!kept.contains(path))
                    kept << path;
                break;
            }
        }
    }
    return kept;
}

QStringList SystemInfoQt::loadedQtPlugins()
{
    return pluginsInSearchPaths(loadedImagePaths(), QCoreApplication::libraryPaths());
}

QString SystemInfoQt::getLocalizedDate(const QDate& date)
{
    const QLocale locale = QLocale::system();
    return locale.toString(date, locale.dateFormat(QLocale::LongFormat));
}

// Blocks the calling thread while the program runs. The output is cleared first, so it is empty
// after a failure. True means that the process ended in time; its exit code is not part of the
// answer, so callers must judge the output themselves.
bool SystemInfoQt::runProcess(const QString& program, const QStringList& arguments, QString& output, int timeoutMs)
{
    output.clear();
    QProcess process;
    GivenEnvironment::applyTo(process);
    // Standard error stays apart, so that a tool's messages do not get into the JSON that
    // runProfiler parses.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(timeoutMs))
        return false;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed process up to a second to end before the QProcess object is destroyed.
        process.waitForFinished(1000);
        return false;
    }
    output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

void SystemInfoQt::setUILanguage(const QString& code) { m_runtimeRecord.insert(QStringLiteral("ui_lang"), code); }

void SystemInfoQt::setLocale(const QString& name) { m_runtimeRecord.insert(QStringLiteral("locale"), name); }

// An empty stored path means the default, so setProfilerProgram with an empty string returns to
// it. The default needs an existing application object, as Qt takes the folder from there.
QString SystemInfoQt::profilerProgram() const
{
    if (!m_profilerProgram.isEmpty())
        return m_profilerProgram;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tsv-system-profiler");
}

// Touches no member, which is why logSystemInfo can call it on a pool thread. A tool that fails,
// output that is not JSON and a top-level array all give an empty object, which callers take as no
// report.
QJsonObject SystemInfoQt::runProfiler(const QString& program)
{
    QString output;
    const QStringList arguments = { QStringLiteral("-detailLevel"), QStringLiteral("mini"), QStringLiteral("-json"),
        QStringLiteral("SPSoftwareDataType"), QStringLiteral("SPHardwareDataType"), QStringLiteral("SPDisplaysDataType"),
        QStringLiteral("SPAudioDataType"), QStringLiteral("SPCameraDataType") };
    if (!runProcess(program, arguments, output))
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(output.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

void SystemInfoQt::readSystemInfoMac()
{
    if (m_hardwareReport.isEmpty())
        m_hardwareReport = runProfiler(profilerProgram());
}

// With a stored hardware report, or without an application object to post back to, the report is
// made at once in the caller's thread, and done is called before this returns. Otherwise done is
// called later from the event loop.
void SystemInfoQt::logSystemInfo(std::function<void(const QString&)> done)
{
    const auto finish = [this, done](const QJsonObject& report) {
        // When two calls overlap, the first filled result stays. The report is then composed
        // without running the tool, so a failed tool does not block this thread with a second
        // attempt.
        if (m_hardwareReport.isEmpty())
            m_hardwareReport = report;
        const QString text = composeReport(false);
        logMessageQString(text);
        if (done)
            done(text);
    };
    QCoreApplication* app = QCoreApplication::instance();
    if (!m_hardwareReport.isEmpty() || !app) {
        finish(m_hardwareReport);
        return;
    }
    // The path is read here, before the task starts, because m_profilerProgram belongs to the main
    // thread; the task gets its own copy.
    const QString program = profilerProgram();
    QThreadPool::globalInstance()->start([program, app, finish] {
        const QJsonObject report = runProfiler(program);
        // The queued call runs in the thread that app lives in, so the pool thread never touches
        // m_hardwareReport or the report text.
        QMetaObject::invokeMethod(app, [finish, report] { finish(report); }, Qt::QueuedConnection);
    });
}

void SystemInfoQt::logSysInfoOSX(QTextStream& out, bool runTool)
{
    if (runTool)
        readSystemInfoMac();
    // Without a stored report nothing is written, not even a heading.
    if (!m_hardwareReport.isEmpty())
        out << QString::fromUtf8(QJsonDocument(m_hardwareReport).toJson(QJsonDocument::Indented));
}

void SystemInfoQt::logScreenInfo(QTextStream& out)
{
    out << "\nEnumerating Screens:\n";
    int number = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        ++number;
        const QSizeF physical = screen->physicalSize();
        // The physical size is in millimetres and an inch has 25.4 of them: 344 by 194 mm has a
        // diagonal of about 394.9 mm, or 15.5 in.
        const double diagonal = std::sqrt(physical.width() * physical.width() + physical.height() * physical.height()) / 25.4;
        const QRect virtualGeometry = screen->virtualGeometry();
        const QRect available = screen->availableGeometry();
        const QRect geometry = screen->geometry();
        out << "Screen " << number << ": " << screen->name() << "\n";
        out << "devicePixelRatio  :  " << screen->devicePixelRatio() << "\n";
        out << "logicalDotsPerInch:  " << screen->logicalDotsPerInchX() << "*" << screen->logicalDotsPerInchY() << "\n";
        out << "physicalDotsPerInch: " << screen->physicalDotsPerInchX() << "*" << screen->physicalDotsPerInchY() << "\n";
        out << "physicalSize:        " << physical.width() << "*" << physical.height() << "mm  Diagonal: " << diagonal << "in\n";
        // The virtual geometry spans all screens of the virtual desktop: two screens of 1920 by
        // 1080 side by side both report 3840*1080 here.
        out << "logicalSize:         " << virtualGeometry.width() << "*" << virtualGeometry.height() << "\n";
        out << "availableSize:       " << available.width() << "*" << available.height() << "\n";
        out << "logical resolution:  " << geometry.width() << "*" << geometry.height() << "\n";
        // Inches times dots per inch: a width of 254 mm at 96 dots per inch gives 960.
        out << "physical resolution: " << physical.width() / 25.4 * screen->physicalDotsPerInchX() << "*"
            << physical.height() / 25.4 * screen->physicalDotsPerInchY() << "\n";
        out << "refresh rate:        " << screen->refreshRate() << "\n";
        // The right and bottom of a QRect are the last points inside it, so a screen 1920 wide
        // that starts at 0 prints 1919.
        out << "geometry:            " << geometry.left() << "," << geometry.top() << "," << geometry.right() << ","
            << geometry.bottom() << "\n";
        out << "\n";
    }
    out << "\n";
}

const QStringList& SystemInfoQt::reportedEnvironmentVariables()
{
    // Built on the first call and kept, so the returned reference stays valid. The report lists
    // the variables in this order.
    static const QStringList names = { QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("QSG_RHI_DEBUG_LAYER"),
        QStringLiteral("QSG_RHI_PREFER_SOFTWARE_RENDERER"), QStringLiteral("QSG_RHI_PROFILE"),
        QStringLiteral("QSG_RENDERER_DEBUG"), QStringLiteral("QSG_INFO"), QStringLiteral("QSG_RENDER_LOOP"),
        QStringLiteral("QSG_RENDER_TIMING"), QStringLiteral("QSG_NO_VSYNC"), QStringLiteral("QSG_VISUALIZE"),
        QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("QT_SCALE_FACTOR"),
        QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"),
        QStringLiteral("QT_SCALE_FACTOR_ROUNDING_POLICY"), QStringLiteral("QT_DPI_ADJUSTMENT_POLICY"),
        QStringLiteral("QT_USE_PHYSICAL_DPI"), QStringLiteral("QT_FONT_DPI"), QStringLiteral("QT_DEVICE_PIXEL_RATIO"),
        QStringLiteral("QT_OPENGL"), QStringLiteral("QT_OPENGL_BUGLIST"), QStringLiteral("QT_OPENGL_DLL"),
        QStringLiteral("QSG_OPENGL_DEBUG"), QStringLiteral("QT_VULKAN_INSTANCE_EXTENSIONS"),
        QStringLiteral("QT_VULKAN_DEVICE_EXTENSIONS"), QStringLiteral("QT_VULKAN_LIB"), QStringLiteral("VK_ICD_FILENAMES"),
        QStringLiteral("VK_LAYER_PATH"), QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("QT_QPA_PLATFORMTHEME"),
        QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"), QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("DISPLAY"),
        QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("QT_WAYLAND_FORCE_DPI"),
        QStringLiteral("QT_WAYLAND_SHELL_INTEGRATION"), QStringLiteral("QT_MAC_WANTS_LAYER"),
        QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("QT_FATAL_WARNINGS"),
        QStringLiteral("QT_ASSUME_STDERR_HAS_CONSOLE"), QStringLiteral("LIBGL_ALWAYS_SOFTWARE"),
        QStringLiteral("MESA_GL_VERSION_OVERRIDE"), QStringLiteral("GALLIUM_DRIVER"), QStringLiteral("LIBGL_DEBUG"),
        QStringLiteral("GPU_MAX_HEAP_SIZE") };
    return names;
}

void SystemInfoQt::logEnvironmentInfo(QTextStream& out)
{
    out << "Relevant Environment Variables:\n";
    bool any = false;
    for (const QString& name : reportedEnvironmentVariables()) {
        const char* value = std::getenv(name.toLatin1().constData());
        // A variable that is set but empty counts as not set.
        if (!value || value[0] == '\0')
            continue;
        out << "  " << name << " = " << QString::fromUtf8(value) << "\n";
        any = true;
    }
    if (!any)
        out << "  (none set)\n";
    out << "\n";
}

QString SystemInfoQt::buildReport() { return composeReport(true); }

// Besides making the text this changes m_runtimeRecord, and with runTool it may fill
// m_hardwareReport, so it is not a pure read.
QString SystemInfoQt::composeReport(bool runTool)
{
    QString text;
    QTextStream out(&text);
    out << "System Info:\n";
    out << "Running on " << QSysInfo::prettyProductName() << "\n";
    out << "Version: " << QSysInfo::productVersion() << "\n";
    logSysInfoOSX(out, runTool);
    out << "Kernel type: " << QSysInfo::kernelType() << " " << QSysInfo::kernelVersion() << "\n";
    out << "CPU (build / current): " << QSysInfo::buildCpuArchitecture() << " / " << QSysInfo::currentCpuArchitecture()
        << "\n";
    out << "buildAbi: " << QSysInfo::buildAbi() << "\n";
    const QString locale = localeName();
    out << "Locale: " << locale << "\n";
    // Replaces whatever locale name a caller stored before.
    setLocale(locale);
    // A missing entry prints "not set", while a stored empty code prints as an empty text.
    const QJsonValue language = m_runtimeRecord.value(QStringLiteral("ui_lang"));
    out << "UI language: " << (language.isUndefined() ? QStringLiteral("not set") : language.toString()) << "\n";
    out << "\n";
    char version[128] = {};
    // The version query needs no open sound file, hence the null handle. The buffer starts zeroed
    // and its last byte is set to zero afterwards, so the text always ends inside it.
    sf_command(nullptr, SFC_GET_LIB_VERSION, version, sizeof version);
    version[sizeof version - 1] = '\0';
    out << "libsndfile version: " << QString::fromLatin1(version) << "\n";
    const char* user = std::getenv("USER");
    out << "User: " << (user ? QString::fromLocal8Bit(user) : QString()) << "\n";
    // Screens exist only with a GUI application; a console run gets the bare heading, so the
    // report keeps its sections.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        logScreenInfo(out);
    else
        out << "\nEnumerating Screens:\n\n";
    logEnvironmentInfo(out);
    // The text is returned while the stream still exists, so the stream has to hand over its
    // content first.
    out.flush();
    return text;
}

std::string TSYGetResourcePath(const std::string& name)
{
    // The size is passed along, so a zero byte inside the name does not cut it short.
    return findResourceFile(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))).toStdString();
}
