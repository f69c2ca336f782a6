#pragma once

#include "Core/Xml/LoadableFromXML.h"

namespace Options {

// Base of the generator's modifier records: whether the modifier acts. The
// element is named by its list; the map key is written by the list as "target".
// Main thread only; copies are plain values.
class ModifierParam : public LoadableFromXML {
public:
    // An editor showing one modifier; it fetches the record by target itself.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void onNoiseParam(int target) = 0;
        virtual void onSineWaveParam(int target) = 0;
        virtual void onGradientParam(int target) = 0;
    };

    explicit ModifierParam(bool enabled = false)
        : enabled(enabled)
    {
    }
    ~ModifierParam() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    // Calls the client's operation of this record's class; nothing here.
    virtual void acceptClient(Client& client, int target) const;

    bool enabled = false;
};

} // namespace Options
