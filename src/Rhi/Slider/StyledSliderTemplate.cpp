/*
 * Builds a horizontal slider without a parent, so its creator owns it.
 */
#include "Rhi/Slider/StyledSliderTemplate.h"

StyledSliderTemplate::StyledSliderTemplate()
    : QSlider(Qt::Horizontal, nullptr)
{
}
