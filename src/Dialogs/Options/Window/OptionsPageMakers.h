#pragma once

#include <functional>

class OptionsPage;
class QWidget;

// Makers of settings-window pages that live in higher libraries (the
// customisation pages), installed by the program at start-up. A page id
// without a maker shows its placeholder.
//
// Threads: main thread only.
namespace OptionsPageMakers {

using Maker = std::function<OptionsPage*(QWidget* parent)>;

void install(int pageId, Maker maker);
// The page made by the maker of pageId, or null when none is installed.
OptionsPage* make(int pageId, QWidget* parent);
void clear();

} // namespace OptionsPageMakers
