// Reads arbitrary bytes as a screenshot profile (".tqshot") and applies it to a program of one
// open view, as File > Open of such a file does, with every part asked for. The views read from
// the shot must write a text that reads back as the same views.
#include "Core/Xml/XmlElement.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplier.h"
#include "Dialogs/Export/ProfileApply/ExportProfileApplyHost.h"
#include "Dialogs/Export/ProfileApply/ShotViews.h"
#include "Profiles/Profile.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// A part that takes whatever its element holds.
class IgnoredPart : public LoadableFromXML {
public:
    // The element name is chosen at construction, so that one class can stand in for several
    // parts.
    explicit IgnoredPart(std::string name)
        : m_name(std::move(name))
    {
    }
    void readFromElement(const XmlElement&) override { }
    void writeToElement(XmlElement&) const override { }
    std::string elementName() const override { return m_name; }

private:
    std::string m_name;
};

// One document open in one view; the window takes any size; nothing waits.
class OneViewHost : public ExportProfileApplyHost {
public:
    // The view number 1 must agree with activeView, openViewCount and viewExists below.
    std::vector<OpenView> openViews() const override { return { { 1, "/nonexistent/take.wav" } }; }
    // No sample has a local path, the download returns an empty path and openFile fails, so
    // whatever media a shot names, the host stays at its one document.
    std::optional<QString> sampleLocalPath(const QString&) const override { return std::nullopt; }
    QString ensureSampleDownloaded(const QString&, QString&) override { return {}; }
    bool openFile(const QString&) override { return false; }

    bool hasMainWindow() const override { return true; }
    QString languageCode() const override { return QStringLiteral("en"); }
    void applyLanguage(int) override { }
    bool isDarkAppearance() const override { return false; }
    void setDarkAppearance(bool) override { }
    double uiScaleFactor() const override { return 1.0; }
    QString platformName() const override { return QStringLiteral("debian"); }
    QString applicationName() const override { return QStringLiteral("Tonaspect Video"); }
    QString applicationVersion() const override { return QStringLiteral("1.0"); }
    void setUpdatesSuspended(bool) override { }
    // A pointer to a member is handed over, so the profile can use this part only while the host
    // lives.
    void registerPresentationParts(Profile& profile) override { profile.addElement(&m_analyzer); }
    void presentationApplied(bool) override { }
    LoadableFromXML& auxWindowLayoutPart() override { return m_aux; }
    bool isFullScreen() const override { return false; }
    bool isMaximized() const override { return false; }
    void showFullScreen() override { }
    void showMaximized() override { }
    void showNormal() override { }
    QSize windowFrameSize() const override { return m_frame; }
    // The size is stored as given and windowFrameSize returns it unchanged, so a requested size is
    // reached at once.
    void setWindowFrameSize(const QSize& size) override { m_frame = size; }
    double devicePixelRatio() const override { return 1.0; }
    void processEvents() override { }
    void waitWithEvents(int) override { }
    bool hasOpenDocument() const override { return true; }
    int activeView() const override { return 1; }
    int openViewCount() const override { return 1; }
    // No new view is made: -1 is a number that viewExists denies, and the count stays at one.
    int newViewOf(int) override { return -1; }
    void setPaneLayout(uint32_t, const std::vector<int>& views, int active) override
    {
        // Here active is a position in the list, not a view number: for the list { 1 } only 0
        // passes, while 1, a negative value or an empty list aborts.
        if (views.empty() || active < 0 || size_t(active) >= views.size())
            std::abort();
    }
    void activateView(int) override { }
    void requestUpdate(int) override { }
    bool viewExists(int view) const override { return view == 1; }
    // With panesBusy answering false as well, a loop that waits for either condition finds it met
    // at the first check.
    bool viewLaidOut(int) const override { return true; }
    bool panesBusy() const override { return false; }
    double documentLengthSec(int) const override { return 2.0; }
    void applyViewState(int, const ShotViewState&) override { }
    int spectrogramFramesPerPixel(int) const override { return 64; }
    void applyViewOptions(uint32_t, int) override { }
    void updateViews() override { }

private:
    IgnoredPart m_analyzer { "AnalyzerData" };
    IgnoredPart m_aux { "AuxWindowLayout" };
    QSize m_frame { 800, 600 };
};

// Writes the views under a fresh root, so the text depends on nothing else in the shot and two
// results can be compared as strings.
std::string written(const Views& views)
{
    XmlDocument document("Views");
    XmlElement root = document.root();
    views.writeToElement(root);
    return document.toText();
}

// Reverses written(). An exception is fatal here, unlike one caused by the input, because the text
// comes from the program's own writer.
Views readViews(const std::string& text)
{
    Views views;
    try {
        views.readFromElement(XmlDocument::parse(text.data(), text.size()).root());
    } catch (const std::exception&) {
        std::abort(); // what was written must parse
    }
    return views;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A length of 0 means a terminated text: the bytes go into a string.
    const std::string text(reinterpret_cast<const char*>(data), size);
    Profile shot;
    // Both ways of refusing the input, a false result and an exception, are normal ends of the
    // run.
    try {
        if (!shot.loadFromText(text.c_str(), nullptr, text.size()))
            return 0;
    } catch (const std::exception&) {
        return 0;
    }
    // The answers to these two questions are not used; the apply below runs whatever they are.
    ExportProfileApply::isExportProfile(shot);
    QString reason;
    ExportProfileApply::isShotMediaReproducible(shot, reason);

    OneViewHost host;
    try {
        // Both calls share one host, so the second starts from what the first left, such as the
        // frame size. If the first throws, the second is skipped.
        ExportProfileApply::applyExportProfile(shot, QStringLiteral("/nonexistent"), ExportProfileApply::AllParts, host);
        ExportProfileApply::applyExportProfileWithoutViews(shot, host);
    } catch (const std::exception&) {
        // The parts read from the shot may refuse their values.
    }

    const XmlDocument* document = shot.document();
    // A shot without a document or without a "Views" element gives a null element, and there is
    // nothing to write back.
    const XmlElement element = document ? document->root().firstChild("Views") : XmlElement();
    if (element.isNull())
        return 0;
    Views views;
    views.readFromElement(element);
    // The input's own text is not the reference, since writing may normalise it. The first written
    // text is: reading it and writing again must give the same string.
    const std::string first = written(views);
    if (written(readViews(first)) != first)
        std::abort();
    return 0;
}
