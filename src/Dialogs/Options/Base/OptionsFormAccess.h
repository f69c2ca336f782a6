#pragma once

class AppEngine;
class NumericEditWidget;
class QAbstractButton;

namespace Options {
class KalventGraphOptions;
}

// What the settings pages share to reach the running engine and to show a value in a control without
// reporting it as the user's edit.
//
// Threads: main thread only.
namespace OptionsForm {

AppEngine& engine();
Options::KalventGraphOptions& options();

double valueOf(const NumericEditWidget* editor);
// Both set the control with its signals blocked.
void setValue(NumericEditWidget* editor, double value);
void setChecked(QAbstractButton* button, bool checked);

} // namespace OptionsForm
