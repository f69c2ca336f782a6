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
        if (refuse)
            throw NMException("part refused");
        value = element.attribute("v").value();
    }
    void writeToElement(XmlElement& element) const override { element.setAttribute("v", value); }
    std::string elementName() const override { return "Options"; }

    std::string value;
    bool refuse = false;
};

struct Recorder {
    std::vector<std::string> calls;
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
    EXPECT_EQ(recorder.calls, (std::vector<std::string> { "suspend", "resume" }));
}

} // namespace
