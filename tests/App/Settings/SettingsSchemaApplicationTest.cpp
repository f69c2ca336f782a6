/*
 * Drives applySettingsSchema() with a recording target and checks which callbacks it makes and in
 * what order. Recorder turns each callback into a string, and Part stands for a setting that
 * either takes its value from the profile or throws. A successful apply is bracketed by suspend
 * and resume, with the optional toolbar, dock and listener calls inside the bracket and the update
 * request just before resume. When a part throws, the update is left out, but updates are still
 * resumed.
 */
#include "App/Settings/SettingsSchemaApplication.h"

#include "Core/Log/NMException.h"
#include "Core/Xml/XmlElement.h"
#include "Profiles/Profile.h"
#include "Profiles/SettingsSchema.h"

#include <gtest/gtest.h>

namespace {

class Part : public LoadableFromXML {
public:
    void readFromElement(const XmlElement& element) override
    {
        // Thrown before value is assigned, so a refusing part keeps its old value.
        if (refuse)
            throw NMException("part refused");
        value = element.attribute("v").value();
    }
    void writeToElement(XmlElement& element) const override { element.setAttribute("v", value); }
    // Matches the element name in the XML of the tests below, which is how the document finds this
    // part.
    std::string elementName() const override { return "Options"; }

    std::string value;
    bool refuse = false;
};

struct Recorder {
    std::vector<std::string> calls;
    // The callbacks hold this recorder and the part by reference, so both must outlive the
    // returned target. The schema is ignored, so the part is registered whatever the mask says.
    SettingsSchemaTarget target(Part& part)
    {
        SettingsSchemaTarget t;
        t.setUpdatesSuspended = [this](bool on) { calls.push_back(on ? "suspend" : "resume"); };
        t.requestUpdate = [this](int level) { calls.push_back("update " + std::to_string(level)); };
        t.registerParts = [&part](const SettingsSchema&, Profile& document) { document.addElement(&part); };
        return t;
    }
};

SettingsSchema schemaWith(const char* xml)
{
    SettingsSchema schema;
    schema.profile.loadFromText(xml);
    return schema;
}

TEST(SettingsSchemaApplication, AppliesThenRequestsAScaleChangeAndResumes)
{
    Part part;
    Recorder recorder;
    applySettingsSchema(schemaWith(R"(<TonalrixSurveyor><Options v="new"/></TonalrixSurveyor>)"),
        recorder.target(part));
    EXPECT_EQ(part.value, "new");
    EXPECT_EQ(recorder.calls, (std::vector<std::string> { "suspend", "update 4", "resume" }));
}

TEST(SettingsSchemaApplication, ResumesUpdatesWhenAPartThrows)
{
    Part part;
    part.refuse = true;
    Recorder recorder;
    EXPECT_THROW(applySettingsSchema(schemaWith(R"(<TonalrixSurveyor><Options v="x"/></TonalrixSurveyor>)"),
                     recorder.target(part)),
        NMException);
    // No update is requested after a failure, yet the resume must come, or the views would stay
    // suspended.
    EXPECT_EQ(recorder.calls, (std::vector<std::string> { "suspend", "resume" }));
}

TEST(SettingsSchemaApplication, ToolbarsAreRebuiltForBitFiveAndDocksClosedForTypeOne)
{
    // Bit and type act independently. The last row has both, so it expects suspend, toolbars,
    // docks, update 4, resume; the row with a colour map and type 0 expects neither extra call.
    const struct {
        int64_t included;
        int type;
        bool rebuilt;
        bool docksClosed;
    } cases[] = {
        { int64_t(1) << SettingsSchema::Toolbars, 0, true, false },
        { (int64_t(1) << SettingsSchema::Toolbars) | (int64_t(1) << SettingsSchema::ColorMap), 0, true, false },
        { int64_t(1) << SettingsSchema::ColorMap, 0, false, false },
        { 0, 0, false, false },
        { int64_t(1) << SettingsSchema::ColorMap, 1, false, true },
        { int64_t(1) << SettingsSchema::Toolbars, 1, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.included);
        Part part;
        Recorder recorder;
        SettingsSchemaTarget target = recorder.target(part);
        target.rebuildToolbars = [&recorder] { recorder.calls.push_back("toolbars"); };
        target.closeDockWindows = [&recorder] { recorder.calls.push_back("docks"); };
        SettingsSchema schema = schemaWith(R"(<TonalrixSurveyor><Options v="n"/></TonalrixSurveyor>)");
        schema.included = c.included;
        schema.type = c.type;
        applySettingsSchema(schema, target);
        std::vector<std::string> expected { "suspend" };
        if (c.rebuilt)
            expected.push_back("toolbars");
        if (c.docksClosed)
            expected.push_back("docks");
        expected.insert(expected.end(), { "update 4", "resume" });
        EXPECT_EQ(recorder.calls, expected);
    }
}

TEST(SettingsSchemaApplication, TellsTheCustomisationListenersAfterTheApplyEvenWhenAPartFails)
{
    for (const bool refuse : { false, true }) {
        SCOPED_TRACE(refuse);
        Part part;
        part.refuse = refuse;
        Recorder recorder;
        SettingsSchemaTarget target = recorder.target(part);
        target.customisationChanged = [&recorder] { recorder.calls.push_back("listeners"); };
        // The exception is swallowed so that the failing and the successful run can be compared
        // against their own list below.
        try {
            applySettingsSchema(schemaWith(R"(<TonalrixSurveyor><Options v="n"/></TonalrixSurveyor>)"), target);
        } catch (const NMException&) {
        }
        // The listeners are told in both runs and before the resume; the failing run differs just
        // in lacking the update.
        const std::vector<std::string> expected = refuse
            ? std::vector<std::string> { "suspend", "listeners", "resume" }
            : std::vector<std::string> { "suspend", "listeners", "update 4", "resume" };
        EXPECT_EQ(recorder.calls, expected);
    }
}

} // namespace
