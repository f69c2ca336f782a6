#pragma once

// Conversions between power, decibels relative to full scale and colour-map levels.
class IntensityConverter {
public:
    virtual ~IntensityConverter() = default;
    virtual double dbToPower(double db) const = 0;
    virtual double powerToDb(double power) const = 0;
    virtual double powerToLevel(double power) const = 0;
};
