#pragma once

// The size the pane layout gives a staff view across its frequency axis, in device pixels.
class AmbitusViewBase {
public:
    virtual ~AmbitusViewBase() = default;
    virtual int requiredSize() = 0;
};
