#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Settings/Colors/ColorSegment.h"
#include "Settings/Colors/ColorTable.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

class ColorGradientTable;

// A stored colour gradient: control points (or a generator function), their
// interpolation, a gamma and the user-interface colours that follow the
// gradient. Also carries the editing operations of the gradient editor.
// Main thread only.
class ColorGradientModel : public LoadableFromXML {
public:
    // One control point; the handle rectangle and centre are written by the
    // editor widget when it lays out its handles.
    struct Slider {
        Slider() = default;
        Slider(float position, uint32_t colorWord);
        Slider(float position, float r, float g, float b);

        float position = 0.0f;
        float red = 0.0f;
        float green = 0.0f;
        float blue = 0.0f;
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
        int32_t center = 0;
    };

    enum Generator : uint32_t { Sinebow = 0 };

    explicit ColorGradientModel(bool loadDefault);
    ColorGradientModel(const ColorGradientModel& other);
    ColorGradientModel& operator=(const ColorGradientModel& other);
    ~ColorGradientModel() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    bool isWritable() const override;
    std::string elementName() const override;

    void loadBuiltInDefault();

    void clearSliders();
    void sortSliders();
    void setInterpolation(uint32_t value);

    // The colour word at a position, from the segments of the last fill from
    // control points; 0 without segments or below the first one.
    uint32_t colorAt(double position) const;

    // Fills the table from the control points or the generator, applies the
    // gamma and ramps the alpha of the lowest fraction of the entries.
    void fillTable(ColorGradientTable& table, uint32_t background, float fadeAlphaFraction);
    void fillFromSliders(ColorGradientTable& table, uint32_t background);
    void fillFromGenerator(ColorGradientTable& table, uint32_t background);

    // Gradient editor operations; x, y are editor pixels.
    Slider* hitTestSlider(int x, int y);
    Slider* findOrAddSlider(int x, int y, double position);
    void dragSelectedSlider(double position);
    void forgetRememberedColor();
    void deleteSelectedSlider();
    void spaceSlidersEvenly();
    void reverseSliderColors();
    void setSlidersFromTable(const ColorGradientTable& table, int n);

    const std::list<Slider>& sliders() const { return m_sliders; }
    std::list<Slider>& sliders() { return m_sliders; }
    Slider* selectedSlider() const { return m_selected; }
    // Makes one of sliders(), or none, the selection.
    void selectSlider(Slider* slider) { m_selected = slider; }
    bool hasRememberedColor() const { return m_hasRememberedColor; }

    std::vector<ColorSegment> segments;
    bool readOnly = false;
    bool isDefault = false;
    uint32_t interpolateColors = ColorSegment::Linear;
    ColorTable::ColorTableInstance linkedColors { true, false };
    bool useGenerator = false;
    uint32_t generator = Sinebow;
    double gamma = 1.0;
    double offset = 0.92;
    double range = 1.0;

private:
    void copyFrom(const ColorGradientModel& other);
    void clearEditorState();
    void ensureEndPoints();

    std::list<Slider> m_sliders; // a list, so that pointers stay valid
    Slider* m_selected = nullptr;
    bool m_hasRememberedColor = false;
    Slider m_rememberedColor;
};
