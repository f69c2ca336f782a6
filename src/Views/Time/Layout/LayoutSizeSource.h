#pragma once

// A size the pane layout asks of a view that knows its own extent (the
// ambitus strips). Main thread only; not owned by the layout.
class LayoutSizeSource {
public:
    virtual ~LayoutSizeSource() = default;
    virtual int layoutSize() = 0;
};
